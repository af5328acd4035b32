-- A small, made-up payroll to try Tarquil on. Load it after schema.sql; the README says what to type.

-- The logo is an XPM picture, which is text and so the same literal for both databases.
INSERT INTO gn_empre (cod_empr, nom_empr, nit_empr, bmp_repo) VALUES
    (1, 'Textiles del Río Claro S.A.S.', '900123456-7', '/* XPM */
static char *logo[] = {"12 8 3 1", ". c #FFFFFF", "a c #1E4682", "b c #F0A830",
"............",
".....bb.....",
"....bbbb....",
"...bbbbbb...",
"..bbbbbbbb..",
".aaaaaaaaaa.",
"..aaaaaaaa..",
"............"};'),
    (2, 'Cafés de la Montaña Alta Ltda.', '800765432-1', NULL);

INSERT INTO gn_paise (cod_pais, nom_pais) VALUES (57, 'Colombia');
INSERT INTO gn_divip (cod_pais, cod_dpto, cod_mpio, cod_loca, nom_mpio) VALUES
    (57, 5, 0, 0, 'Antioquia'), (57, 5, 1, 0, 'Medellín'), (57, 5, 360, 0, 'Itagüí'),
    (57, 11, 0, 0, 'Bogotá D.C.'), (57, 11, 1, 0, 'Bogotá');

INSERT INTO nm_entid (cod_empr, tip_enti, cod_enti, cod_sucu, nom_enti) VALUES
    (1, 'BAN', 7, 0, 'Banco del Páramo'),
    (1, 'BAN', 7, 10, 'Páramo Centro'),
    (1, 'BAN', 7, 20, 'Páramo Las Peñas'),
    (1, 'BAN', 23, 0, 'Banco de la Bahía'),
    (1, 'BAN', 23, 1, 'Bahía Principal'),
    (1, 'COR', 4, 0, 'Corporación El Guayacán'),
    (2, 'BAN', 7, 0, 'Banco del Páramo'),
    (2, 'BAN', 7, 30, 'Páramo Cafetero');
INSERT INTO nm_surel (cod_empr, tip_enti, cod_enti, cod_sucu, cod_rela) VALUES
    (1, 'BAN', 7, 10, 'C-010'), (1, 'BAN', 7, 20, 'P-020');

INSERT INTO nm_caban (cod_empr, cod_magn, nom_magn, tip_enti, cod_enti, nom_fisi, tip_file, sep_file, fmt_fech,
                      reg_repi, reg_line, str_ctaa, str_ctac, str_cedu, str_tarj, str_ceex, str_pasa, str_pees, nro_iddo) VALUES
    (1, 1, 'Cuentas, ancho fijo', 'BAN', 7, 'CUENTAS.TXT', 'F', NULL, 'YYYYMMDD', 2, 1, 'AH', 'CC', 'CC', 'TI', 'CE', 'PA', 'PE', 'S'),
    (1, 2, 'Cuentas, con punto y coma', 'BAN', 7, 'CUENTAS.CSV', 'D', 'P', 'DD-MM-YYYY', 1, 1, 'A', 'C', '1', '2', '3', '4', '5', 'N'),
    (1, 3, 'Novedades de cuentas', 'BAN', 23, 'BAHIA.TXT', 'D', 'C', 'YYMMDD', 1, 1, 'A', 'C', 'C', 'T', 'E', 'P', 'V', 'N'),
    (2, 1, 'Cuentas, ancho fijo', 'BAN', 7, 'CUENTAS.TXT', 'F', NULL, 'YYYYMMDD', 1, 1, 'AH', 'CC', 'CC', 'TI', 'CE', 'PA', 'PE', 'N');

INSERT INTO nm_deban (cod_empr, cod_magn, ord_regi, ord_camp, pos_inic, pos_fina, tip_info, jus_info, car_rell, val_fijo) VALUES
    (1, 1, 1, 1, 1, 1, 'VF', 'I', 'S', '1'),
    (1, 1, 1, 2, 2, 12, 'VF', 'D', '0', '9001234567'),
    (1, 1, 1, 3, 13, 20, 'FA', 'I', 'S', NULL),
    (1, 1, 1, 4, 21, 24, 'CS', 'D', '0', NULL),
    (1, 1, 1, 5, 25, 30, 'CE', 'D', '0', NULL),
    (1, 1, 2, 1, 1, 1, 'VF', 'I', 'S', '2'),
    (1, 1, 2, 2, 2, 7, 'SE', 'D', '0', NULL),
    (1, 1, 2, 3, 8, 9, 'TI', 'I', 'S', NULL),
    (1, 1, 2, 4, 10, 24, 'NI', 'D', '0', NULL),
    (1, 1, 2, 5, 25, 54, 'AN', 'I', 'S', NULL),
    (1, 1, 2, 6, 55, 56, 'TC', 'I', 'S', NULL),
    (1, 1, 2, 7, 57, 68, 'NC', 'D', '0', NULL),
    (1, 1, 2, 8, 69, 72, 'SC', 'D', '0', NULL),
    (1, 1, 3, 1, 1, 1, 'VF', 'I', 'S', '3'),
    (1, 1, 3, 2, 2, 7, 'NL', 'D', '0', NULL),
    (1, 1, 3, 3, 8, 13, 'CA', 'D', '0', NULL),
    (1, 1, 3, 4, 14, 19, 'CC', 'D', '0', NULL),

    (1, 2, 1, 1, 1, 1, 'TI', NULL, NULL, NULL),
    (1, 2, 1, 2, 1, 15, 'NI', NULL, NULL, NULL),
    (1, 2, 1, 3, 1, 51, 'NA', NULL, '"', NULL),
    (1, 2, 1, 4, 1, 1, 'TC', NULL, NULL, NULL),
    (1, 2, 1, 5, 1, 20, 'NC', NULL, NULL, NULL),
    (1, 2, 1, 6, 1, 20, 'SR', NULL, NULL, NULL),
    (1, 2, 1, 7, 1, 50, 'DE', NULL, NULL, NULL),
    (1, 2, 1, 8, 1, 30, 'ME', NULL, NULL, NULL),

    (1, 3, 1, 1, 1, 15, 'NI', NULL, NULL, NULL),
    (1, 3, 1, 2, 1, 20, 'NC', NULL, NULL, NULL),
    (1, 3, 1, 3, 1, 40, 'AN', NULL, '"', NULL),

    (2, 1, 1, 1, 1, 15, 'NI', 'D', '0', NULL),
    (2, 1, 1, 2, 16, 45, 'AN', 'I', 'S', NULL),
    (2, 1, 1, 3, 46, 57, 'NC', 'D', '0', NULL);

INSERT INTO nm_tnomi (cod_empr, cod_tnom, nom_tnom) VALUES (1, 1, 'Mensual'), (1, 2, 'Quincenal'), (2, 1, 'Mensual');

-- One address holds a semicolon, which layout 2 of company 1 has to replace and warns about.
INSERT INTO bi_emple (cod_empr, cod_empl, tip_docu, rel_empl, nom_empl, ape_empl, dir_resi, pai_resi, dto_resi, mpi_resi) VALUES
    (1, 1000000001, 'C', NULL, 'María José', 'Peña Gómez', 'Calle 10 # 4-21', 57, 5, 1),
    (1, 1000000002, 'C', NULL, 'Andrés Felipe', 'Muñoz Ríos', 'Carrera 7 # 80-15; apto 302', 57, 11, 1),
    (1, 1000000003, 'E', NULL, 'Inés', 'D''Ángelo Suárez', 'Diagonal 3 # 12-40', 57, 5, 360),
    (1, 1000000004, 'T', NULL, 'Tomás', 'Ibáñez Londoño', 'Calle 45 # 9-02', 57, 5, 1),
    (1, 1000000005, 'C', NULL, 'Ramón', 'Argüello Díaz', 'Avenida 6 # 1-19', 57, 11, 1),
    (1, 1000000006, 'C', NULL, 'Lucía', 'Cárdenas Patiño', 'Calle 22 # 30-08', 57, 5, 1),
    (1, 1000000007, 'C', NULL, 'Óscar', 'Quiñones Marín', 'Calle 2 # 17-55', NULL, NULL, NULL),
    (1, 1000000008, 'C', NULL, 'Sofía', 'Zúñiga Vélez', 'Carrera 50 # 61-10', 57, 5, 360),
    (1, 1000000009, 'C', NULL, 'Julián', 'Bolaños Nuñez', 'Calle 8 # 8-80', 57, 11, 1),
    (1, 900000000000010, 'V', '5550010', 'Yésica', 'Briceño Peña', 'Calle 70 # 2-33', 57, 11, 1),
    (2, 2000000001, 'C', NULL, 'Jesús', 'Castaño Mejía', 'Vereda La Niebla', 57, 5, 1);

-- Contract 4 is under a guardian; 5 and 6 have left; 9 is paid by cheque.
INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, cod_tnom, cod_cenp, cod_ccos, ind_acti, for_pago, fec_deja) VALUES
    (1, 1000000001, '1', 1, 1, 100, 'A', 'G', NULL),
    (1, 1000000002, '2', 1, 2, 100, 'A', 'G', NULL),
    (1, 1000000003, '3', 2, 1, 200, 'A', 'G', NULL),
    (1, 1000000004, '4', 2, 1, 200, 'B', 'G', NULL),
    (1, 1000000005, '5', 1, 2, 100, 'I', 'G', '2026-01-15 00:00:00'),
    (1, 1000000006, '6', 2, 1, 300, 'I', 'G', '2026-01-31 00:00:00'),
    (1, 1000000007, '7', 1, 1, 300, 'A', 'G', NULL),
    (1, 1000000008, '8', 1, 1, 300, 'A', 'G', NULL),
    (1, 1000000009, '9', 1, 2, 100, 'A', 'C', NULL),
    (1, 900000000000010, '10', 2, 2, 200, 'A', 'G', NULL),
    (2, 2000000001, '1', 1, 1, 100, 'A', 'G', NULL);

INSERT INTO nm_cuent (cod_empr, cod_empl, nro_cont, tip_enti, cod_enti, cod_sucu, cla_cuen, nro_cuen, fec_inic) VALUES
    (1, 1000000001, '1', 'BAN', 7, 10, 'AHORROS', '4410020031', '2026-01-01 00:00:00'),
    (1, 1000000002, '2', 'BAN', 7, 20, 'CORRIENTE', '7720045', '2026-01-08 00:00:00'),
    (1, 1000000003, '3', 'BAN', 7, 10, 'AHORROS', '4410020058', '2026-01-13 00:00:00'),
    (1, 1000000004, '4', 'BAN', 7, 20, 'AHORROS', '4420031190', '2026-01-20 00:00:00'),
    (1, 1000000005, '5', 'BAN', 7, 10, 'CORRIENTE', '7710012', '2021-06-01 00:00:00'),
    (1, 1000000006, '6', 'BAN', 7, 20, 'AHORROS', '4420000874', '2023-03-15 00:00:00'),
    (1, 1000000007, '7', 'BAN', 7, 10, 'AHORROS', '4410009902', '2024-09-02 00:00:00'),
    (1, 1000000008, '8', 'BAN', 23, 1, 'AHORROS', '300112233', '2026-01-09 00:00:00'),
    (1, 1000000009, '9', 'BAN', 7, 10, 'AHORROS', '4410020066', '2026-01-14 00:00:00'),
    (1, 900000000000010, '10', 'BAN', 7, 10, 'AHORROS', '4410020074', '2026-01-31 00:00:00'),
    (2, 2000000001, '1', 'BAN', 7, 30, 'AHORROS', '4430000017', '2026-01-05 00:00:00');

INSERT INTO gn_terce (cod_empr, cod_terc, tip_terc, nom_terc, ape_terc) VALUES (1, 43000111, 'C', 'Beatriz', 'Londoño Ávila');
INSERT INTO nm_dsusp (cod_empr, cod_empl, nro_cont, rmt_sust, ind_tuto, cod_tuto) VALUES (1, 1000000004, '4', 1, 'S', 43000111);
