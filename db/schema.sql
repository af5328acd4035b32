-- The payroll suite's tables that Tarquil reads, in one text for SQLite and PostgreSQL.
--
-- Only key columns are required, and there are no foreign keys: the suite's data has orphans.
-- On SQLite a TIMESTAMP is the text YYYY-MM-DD HH:MM:SS. The date alone, a T for the blank and a fraction also do.

-- Companies.
CREATE TABLE gn_empre (
    cod_empr SMALLINT NOT NULL,
    nom_empr VARCHAR(100),
    nit_empr VARCHAR(20),
    bmp_repo BYTEA,
    PRIMARY KEY (cod_empr)
);

-- Countries.
CREATE TABLE gn_paise (
    cod_pais SMALLINT NOT NULL,
    nom_pais VARCHAR(40),
    PRIMARY KEY (cod_pais)
);

-- Departments (municipality 0), municipalities (locality 0) and localities.
CREATE TABLE gn_divip (
    cod_pais SMALLINT NOT NULL,
    cod_dpto SMALLINT NOT NULL,
    cod_mpio SMALLINT NOT NULL,
    cod_loca SMALLINT NOT NULL,
    nom_mpio VARCHAR(30),
    PRIMARY KEY (cod_pais, cod_dpto, cod_mpio, cod_loca)
);

-- Third parties, guardians among them.
CREATE TABLE gn_terce (
    cod_empr SMALLINT NOT NULL,
    cod_terc DOUBLE PRECISION NOT NULL,
    tip_terc VARCHAR(1),
    nom_terc VARCHAR(60),
    ape_terc VARCHAR(60),
    PRIMARY KEY (cod_empr, cod_terc)
);

-- Feature flags; company 0 stands for all.
CREATE TABLE gn_brimf (
    emp_vari SMALLINT NOT NULL,
    cod_vari VARCHAR(30) NOT NULL,
    PRIMARY KEY (emp_vari, cod_vari)
);

-- Calendar types.
CREATE TABLE gn_tipca (
    cod_empr SMALLINT NOT NULL,
    ini_tipc VARCHAR(3) NOT NULL,
    cod_tipc INTEGER NOT NULL,
    PRIMARY KEY (cod_empr, ini_tipc, cod_tipc)
);

-- Employees.
CREATE TABLE bi_emple (
    cod_empr SMALLINT NOT NULL,
    cod_empl DOUBLE PRECISION NOT NULL,
    cod_inte VARCHAR(20),
    nom_empl VARCHAR(25),
    ape_empl VARCHAR(25),
    tip_docu VARCHAR(1),
    rel_empl VARCHAR(20),
    dir_resi VARCHAR(50),
    tel_resi VARCHAR(20),
    box_mail VARCHAR(50),
    eee_mail VARCHAR(50),
    pai_resi SMALLINT,
    dto_resi SMALLINT,
    mpi_resi SMALLINT,
    PRIMARY KEY (cod_empr, cod_empl)
);

-- Payroll classes.
CREATE TABLE nm_tnomi (
    cod_empr SMALLINT NOT NULL,
    cod_tnom SMALLINT NOT NULL,
    nom_tnom VARCHAR(40),
    PRIMARY KEY (cod_empr, cod_tnom)
);

-- Contracts.
CREATE TABLE nm_contr (
    cod_empr SMALLINT NOT NULL,
    cod_empl DOUBLE PRECISION NOT NULL,
    nro_cont VARCHAR(12) NOT NULL,
    cod_tnom SMALLINT,
    cod_cenp SMALLINT,
    cod_ccos SMALLINT,
    cod_arbo SMALLINT,
    ide_arbo VARCHAR(2),
    cod_niv1 INTEGER,
    cod_niv2 INTEGER,
    cod_niv3 INTEGER,
    cod_niv4 INTEGER,
    cod_niv5 INTEGER,
    cod_niv6 INTEGER,
    cod_niv7 INTEGER,
    rmt_nive INTEGER,
    ind_acti VARCHAR(1),
    for_pago VARCHAR(1),
    fec_deja TIMESTAMP,
    PRIMARY KEY (cod_empr, cod_empl, nro_cont)
);

-- A contract's accounts at banks and other entities; it may have had several at one.
CREATE TABLE nm_cuent (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    tip_enti VARCHAR(3),
    cod_enti SMALLINT,
    cod_sucu SMALLINT,
    cla_cuen VARCHAR(10),
    nro_cuen VARCHAR(20),
    fec_inic TIMESTAMP
);
CREATE INDEX nm_cuent_contrato ON nm_cuent (cod_empr, cod_empl, nro_cont);
CREATE INDEX nm_cuent_entidad ON nm_cuent (cod_empr, tip_enti, cod_enti);

-- Substitutions of a contract, and the guardian who is paid.
CREATE TABLE nm_dsusp (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    rmt_sust INTEGER,
    ind_tuto VARCHAR(1),
    cod_tuto DOUBLE PRECISION,
    act_usua VARCHAR(8),
    act_hora TIMESTAMP,
    act_esta VARCHAR(1)
);
CREATE INDEX nm_dsusp_contrato ON nm_dsusp (cod_empr, cod_empl, nro_cont);

-- Entities (branch 0) and their branches.
CREATE TABLE nm_entid (
    cod_empr SMALLINT NOT NULL,
    tip_enti VARCHAR(3) NOT NULL,
    cod_enti SMALLINT NOT NULL,
    cod_sucu SMALLINT NOT NULL,
    nom_enti VARCHAR(40),
    PRIMARY KEY (cod_empr, tip_enti, cod_enti, cod_sucu)
);

-- The code by which a bank knows a branch.
CREATE TABLE nm_surel (
    cod_empr SMALLINT NOT NULL,
    tip_enti VARCHAR(3) NOT NULL,
    cod_enti SMALLINT NOT NULL,
    cod_sucu SMALLINT NOT NULL,
    cod_rela VARCHAR(20),
    PRIMARY KEY (cod_empr, tip_enti, cod_enti, cod_sucu)
);

-- File layouts; see docs/layouts.md.
CREATE TABLE nm_caban (
    cod_empr SMALLINT NOT NULL,
    cod_magn SMALLINT NOT NULL,
    nom_magn VARCHAR(40),
    tip_enti VARCHAR(3),
    cod_enti SMALLINT,
    nom_fisi VARCHAR(25),
    fmt_fech VARCHAR(10),
    str_ctaa VARCHAR(10),
    str_ctac VARCHAR(10),
    str_desp VARCHAR(10),
    str_efec VARCHAR(10),
    str_cheq VARCHAR(10),
    str_cedu VARCHAR(5),
    str_tarj VARCHAR(5),
    str_ceex VARCHAR(5),
    reg_line SMALLINT,
    reg_repi SMALLINT,
    sep_deci VARCHAR(1),
    can_deci SMALLINT,
    act_usua VARCHAR(8),
    act_hora TIMESTAMP,
    act_esta VARCHAR(1),
    tip_file VARCHAR(1),
    sep_file VARCHAR(1),
    car_sepa VARCHAR(1),
    str_pasa VARCHAR(5),
    str_cadi VARCHAR(5),
    str_salv VARCHAR(5),
    str_pees VARCHAR(5),
    nro_iddo VARCHAR(1),
    PRIMARY KEY (cod_empr, cod_magn)
);

-- The fields of the layouts.
CREATE TABLE nm_deban (
    cod_empr SMALLINT NOT NULL,
    cod_magn SMALLINT NOT NULL,
    ord_regi SMALLINT NOT NULL,
    ord_camp SMALLINT NOT NULL,
    pos_inic SMALLINT,
    pos_fina SMALLINT,
    tip_info VARCHAR(2),
    jus_info VARCHAR(1),
    car_rell VARCHAR(1),
    val_fijo VARCHAR(250),
    act_usua VARCHAR(8),
    act_hora TIMESTAMP,
    act_esta VARCHAR(1),
    PRIMARY KEY (cod_empr, cod_magn, ord_regi, ord_camp)
);

-- Cheques.
CREATE TABLE nm_chegi (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    fec_inic TIMESTAMP,
    fec_fina TIMESTAMP,
    est_cheq VARCHAR(1)
);
CREATE INDEX nm_chegi_contrato ON nm_chegi (cod_empr, cod_empl, nro_cont);

-- Payroll parameters: the concepts of benefits and social security.
CREATE TABLE nm_parco (
    cod_empr SMALLINT NOT NULL,
    cod_vact INTEGER,
    cod_vacd INTEGER,
    cod_vacr INTEGER,
    cod_cesa INTEGER,
    cod_cesd INTEGER,
    cod_intc INTEGER,
    cod_pri1 INTEGER,
    cod_pri2 INTEGER,
    cod_salu INTEGER,
    cod_sare INTEGER,
    cod_pens INTEGER,
    cod_pere INTEGER,
    PRIMARY KEY (cod_empr)
);

-- Severance parameters.
CREATE TABLE nm_pcesa (
    cod_empr SMALLINT NOT NULL,
    cod_ccfa INTEGER,
    cid_icfa INTEGER,
    PRIMARY KEY (cod_empr)
);

-- Payroll concepts.
CREATE TABLE nm_conce (
    cod_empr SMALLINT NOT NULL,
    cod_conc INTEGER NOT NULL,
    nom_conc VARCHAR(60),
    abr_conc VARCHAR(10),
    tip_conc VARCHAR(1),
    con_reaj INTEGER,
    dia_cont INTEGER,
    PRIMARY KEY (cod_empr, cod_conc)
);

-- Prototypes, which are named groups of concepts.
CREATE TABLE nm_tprot (
    cod_empr SMALLINT NOT NULL,
    cod_prot INTEGER NOT NULL,
    nom_prot VARCHAR(60),
    PRIMARY KEY (cod_empr, cod_prot)
);

-- The concepts of each prototype.
CREATE TABLE nm_proto (
    cod_empr SMALLINT NOT NULL,
    cod_prot INTEGER NOT NULL,
    cod_conc INTEGER NOT NULL,
    PRIMARY KEY (cod_empr, cod_prot, cod_conc)
);

-- Groups of prototypes.
CREATE TABLE nm_gprot (
    cod_empr SMALLINT NOT NULL,
    cod_gpro INTEGER NOT NULL,
    PRIMARY KEY (cod_empr, cod_gpro)
);

-- Accounting accounts.
CREATE TABLE nm_ctaco (
    cod_empr SMALLINT NOT NULL,
    cod_cuen VARCHAR(20) NOT NULL,
    nom_cuen VARCHAR(60),
    PRIMARY KEY (cod_empr, cod_cuen)
);

-- Courts.
CREATE TABLE nm_juzga (
    cod_empr SMALLINT NOT NULL,
    cod_juzg VARCHAR(20) NOT NULL,
    PRIMARY KEY (cod_empr, cod_juzg)
);

-- Payroll variables.
CREATE TABLE nm_varia (
    cod_empr SMALLINT NOT NULL,
    cod_vari VARCHAR(30) NOT NULL,
    PRIMARY KEY (cod_empr, cod_vari)
);

-- Settlements.
CREATE TABLE nm_autol (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    fec_proc TIMESTAMP
);
CREATE INDEX nm_autol_contrato ON nm_autol (cod_empr, cod_empl, nro_cont, fec_proc);

-- Salary history.
CREATE TABLE nm_hsuel (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    fec_nove TIMESTAMP
);
CREATE INDEX nm_hsuel_contrato ON nm_hsuel (cod_empr, cod_empl, nro_cont, fec_nove);

-- Dated concept rows.
CREATE TABLE nm_hocof (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    num_conc INTEGER,
    est_nove VARCHAR(1),
    fec_fina TIMESTAMP,
    fec_nove TIMESTAMP
);
CREATE INDEX nm_hocof_contrato ON nm_hocof (cod_empr, cod_empl, nro_cont, fec_nove);

-- The four accumulation tables. They are read as one union, so their columns must stay alike.
CREATE TABLE nm_acumu (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    cod_conc INTEGER,
    fec_acum TIMESTAMP
);
CREATE INDEX nm_acumu_contrato ON nm_acumu (cod_empr, cod_empl, nro_cont, fec_acum);
CREATE INDEX nm_acumu_fecha ON nm_acumu (cod_empr, fec_acum);

CREATE TABLE nm_preno (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    cod_conc INTEGER,
    fec_acum TIMESTAMP
);
CREATE INDEX nm_preno_contrato ON nm_preno (cod_empr, cod_empl, nro_cont, fec_acum);
CREATE INDEX nm_preno_fecha ON nm_preno (cod_empr, fec_acum);

CREATE TABLE nm_hacum (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    cod_conc INTEGER,
    fec_acum TIMESTAMP
);
CREATE INDEX nm_hacum_contrato ON nm_hacum (cod_empr, cod_empl, nro_cont, fec_acum);
CREATE INDEX nm_hacum_fecha ON nm_hacum (cod_empr, fec_acum);

CREATE TABLE nm_acumt (
    cod_empr SMALLINT,
    cod_empl DOUBLE PRECISION,
    nro_cont VARCHAR(12),
    cod_conc INTEGER,
    fec_acum TIMESTAMP
);
CREATE INDEX nm_acumt_contrato ON nm_acumt (cod_empr, cod_empl, nro_cont, fec_acum);
CREATE INDEX nm_acumt_fecha ON nm_acumt (cod_empr, fec_acum);
