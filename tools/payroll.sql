-- The benchmark's payroll: 20 branches, 40 municipalities and a fixed-width layout. scripts/bench fills in the number
-- of employees. Neighbours never share a branch or a municipality, which is the worst order for the look-ups.

CREATE TEMPORARY TABLE numbers AS
    WITH RECURSIVE counter (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < :employees)
    SELECT n FROM counter;

INSERT INTO gn_empre (cod_empr, nom_empr, nit_empr) VALUES (1, 'Empresa Grande S.A.', '900000000-1');
INSERT INTO nm_tnomi (cod_empr, cod_tnom, nom_tnom) VALUES (1, 1, 'Mensual');
INSERT INTO gn_divip (cod_pais, cod_dpto, cod_mpio, cod_loca, nom_mpio)
    SELECT 57, 5, n, 0, 'Municipio ' || n FROM numbers WHERE n <= 40;
INSERT INTO nm_entid (cod_empr, tip_enti, cod_enti, cod_sucu, nom_enti)
    SELECT 1, 'BAN', 7, n - 1, 'Sucursal ' || (n - 1) FROM numbers WHERE n <= 21;
INSERT INTO nm_surel (cod_empr, tip_enti, cod_enti, cod_sucu, cod_rela)
    SELECT 1, 'BAN', 7, n, 'R' || n FROM numbers WHERE n <= 20;

INSERT INTO bi_emple (cod_empr, cod_empl, tip_docu, nom_empl, ape_empl, dir_resi, tel_resi, box_mail, eee_mail,
                      pai_resi, dto_resi, mpi_resi)
    SELECT 1, 1000000000 + n, 'C', 'María ' || n, 'Peña Gómez ' || n, 'Calle ' || n || ' # 4-21', '604' || (1000000 + n),
           'e' || n || '@empresa.example', 'p' || n || '@correo.example', 57, 5, 1 + n % 40
    FROM numbers;
INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, cod_tnom, cod_cenp, cod_ccos, cod_arbo, ide_arbo, cod_niv1, cod_niv2,
                      cod_niv3, cod_niv4, cod_niv5, cod_niv6, cod_niv7, rmt_nive, ind_acti, for_pago)
    SELECT 1, 1000000000 + n, 'C' || n, 1, 1, n % 50, 1, 'A1', 1, 2, 3, 4, 5, 6, 7, n, 'A', 'G' FROM numbers;
INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, tip_enti, cod_enti, cod_sucu, cla_cuen, nro_cuen, fec_inic)
    SELECT 1, 1000000000 + n, 'C' || n, 'BAN', 7, 1 + n % 20, CASE WHEN n % 3 = 0 THEN 'CORRIENTE' ELSE 'AHORROS' END,
           '44' || (10000000 + n), '2026-01-15 00:00:00'
    FROM numbers;

INSERT INTO nm_caban (cod_empr, cod_magn, nom_magn, tip_enti, cod_enti, nom_fisi, tip_file, fmt_fech, reg_repi, reg_line,
                      str_ctaa, str_ctac, str_cedu)
    VALUES (1, 1, 'Ancho fijo', 'BAN', 7, 'CUENTAS.TXT', 'F', 'YYYYMMDD', 2, 1, 'AH', 'CC', 'CC');
INSERT INTO nm_deban (cod_empr, cod_magn, ord_regi, ord_camp, pos_inic, pos_fina, tip_info, jus_info, car_rell, val_fijo) VALUES
    (1, 1, 1, 1, 1, 1, 'VF', 'I', 'S', '1'),
    (1, 1, 1, 2, 2, 9, 'FA', 'I', 'S', NULL),
    (1, 1, 2, 1, 1, 1, 'VF', 'I', 'S', '2'),
    (1, 1, 2, 2, 2, 8, 'SE', 'D', '0', NULL),
    (1, 1, 2, 3, 9, 10, 'TI', 'I', 'S', NULL),
    (1, 1, 2, 4, 11, 25, 'NI', 'D', '0', NULL),
    (1, 1, 2, 5, 26, 65, 'AN', 'I', 'S', NULL),
    (1, 1, 2, 6, 66, 67, 'TC', 'I', 'S', NULL),
    (1, 1, 2, 7, 68, 84, 'NC', 'D', '0', NULL),
    (1, 1, 2, 8, 85, 88, 'SC', 'D', '0', NULL),
    (1, 1, 2, 9, 89, 108, 'ME', 'I', 'S', NULL),
    (1, 1, 2, 10, 109, 116, 'FA', 'I', 'S', NULL),
    (1, 1, 3, 1, 1, 1, 'VF', 'I', 'S', '3'),
    (1, 1, 3, 2, 2, 8, 'CE', 'D', '0', NULL);
