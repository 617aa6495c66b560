#pragma once
// The month the ICMS/IPI file's tests are written over, and the declarant's
// choices for it.
#include <QDate>

#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"

namespace {

// A month of a company in Curitiba: what each document is for stands beside it.
const char kMesEfd[] = R"SQL(
insert into cidade (cid, uf, codibg, codpai) values ('Curitiba', 'PR', 4106902, 1058),
  ('São Paulo', 'SP', 3550308, 1058), ('Londrina', 'PR', 4113700, 1058);
insert into unimed (unimed, des) values ('UN', 'Unidade'), ('KG', 'Quilograma'), ('PC', 'Peça'),
  ('SV', 'Serviço'), ('CX', 'Caixa');
insert into cfo (cfo, desnotfis) values ('5102', 'Venda de mercadoria'), ('1102', 'Compra para comercialização'),
  ('2102', 'Compra de outro estado'),
  ('1352', 'Aquisição de serviço de transporte'),
  ('1605', 'Recebimento de saldo credor de ICMS');
insert into secmer (cod, secmer, tip) values (1, 'Revenda', 0), (2, 'Matéria-prima', 1), (3, 'Outra', 7);
insert into mercador (cod, codsecmer) values (10, 1), (20, 2), (30, 3), (40, 1);
-- an own exit: its unit PC and product 40 stay out of 0190/0200
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi)
  values (1, 100, 'P', '55', '1', 0, 5, 'Cliente Um Ltda', '11.222.333/0001-81', 'ISENTO', 'Rua A', 'Centro',
          'Curitiba', 'PR', 1058, '2017-01-05');
-- a supplier in another state with two rates and a third product without a known type
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi)
  values (2, 200, 'T', '55', '1', 1, 7, 'Fornecedor SP S/A', '44.555.666/0001-81', '123.456.789.110', 'Av. B|2',
          'Brás', 'São Paulo', 'SP', 1058, '2017-01-10');
-- a person supplying with "isento"
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi)
  values (3, 300, 'T', '55', '1', 1, 3, 'João da Silva', '123.456.789-09', 'isento', 'Rua C', 'Vila',
          'Londrina', 'PR', 1058, '2017-01-12');
-- a customer abroad, and a second one: each its own participant
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi)
  values (4, 101, 'P', '55', '1', 0, 9, 'Foreign Buyer Inc', '', '', '5th Avenue', 'Downtown', '', 'EX', 5860,
          '2017-01-15');
-- a second customer code with the CNPJ of the first, apart from it in code order
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi)
  values (5, 102, 'P', '55', '1', 0, 11, 'Cliente Um Filial', '11.222.333/0001-81', 'ISENTO', 'Rua A', 'Centro',
          'Curitiba', 'PR', 1058, '2017-01-20');
-- a carrier's CT-e (its unit stays out of 0190) and a consumer's NFC-e
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi)
  values (8, 500, 'T', '57', '1', 1, 12, 'Transportadora Rápida', '66.777.888/0001-81', '9012345601', 'Rod. BR 116',
          'Distrito', 'Curitiba', 'PR', 1058, '2017-01-25'),
         (9, 103, 'P', '65', '1', 0, 2, 'Consumidor', '529.982.247-25', '', 'Rua D', 'Bairro', 'Curitiba', 'PR',
          1058, '2017-01-26');
-- outside the period
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi)
  values (6, 400, 'T', '55', '1', 1, 8, 'Fora do Mes', '55.666.777/0001-81', 'Curitiba', 'PR', 1058, '2016-12-31');
insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codespsubtri) values
  (1, 1, 100, 40, 'Caneta', 'PC', '9608.10.00', '5102', 3, 10, '1900100'),
  (2, 2, 200, 10, 'Parafuso', 'un', '7318.15.00', '2102', 100, 0.5, '1000100'),
  (3, 2, 200, 20, 'Aço em chapa', 'KG', '7208.51.00', '2102', 50, 8, ''),
  (4, 2, 200, 30, 'Embalagem', 'UN', '4819.10.00', '2102', 10, 1, ''),
  (5, 3, 300, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 20, 0.5, '1000100'),
  (6, 4, 101, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10, ''),
  (7, 5, 102, 40, 'Caneta', 'PC', '9608.10.00', '5102', 2, 10, ''),
  (8, 6, 400, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 1, 1, ''),
  (10, 8, 500, 50, 'Frete', 'SV', '', '1352', 1, 150, ''),
  (11, 9, 103, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10, '');
insert into impnf (coditenotfis, codimp, bascal, ali, valimp, codsittri) values
  (1, 1, 30, 18, 5.4, 0), (2, 1, 50, 12, 6, 0), (3, 1, 400, 17.5, 70, 0), (4, 1, 10, 12, 1.2, 0),
  (5, 1, 10, 18, 1.8, 0), (6, 1, 0, 0, 0, 41), (7, 1, 20, 18, 3.6, 0), (8, 1, 1, 18, 0.18, 0),
  (10, 1, 150, 12, 18, 0), (11, 1, 10, 18, 1.8, 0);
update itenotfi set codorimer = 0;
update impnf set porbascal = '100';
-- block C: an own NF-e sent with its numeric code, a supplier's key kept as stored, a deferred
-- supplier item (CST 51, origin 1, no stored amount), CST 101 and 99 items, CFOP 1605 and 5605
-- groups, and a cancelled and a voided document that are not booked
update notfis set codnumchaace = '12345678' where c = 1;
update notfis set chaace = '41170112345678909000550010000003001000003001' where c = 3;
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi,
                    sitnfe)
  values (10, 201, 'T', '55', '2', 1, 7, 'Fornecedor SP S/A', '44.555.666/0001-81', '123.456.789.110', 'Av. B',
          'Brás', 'São Paulo', 'SP', 1058, '2017-01-11', 0),
         (11, 202, 'T', '55', '1', 1, 7, 'Fornecedor SP S/A', '44.555.666/0001-81', '123.456.789.110', 'Av. B',
          'Brás', 'São Paulo', 'SP', 1058, '2017-01-13', 0),
         (12, 104, 'P', '55', '1', 0, 5, 'Cliente Um Ltda', '11.222.333/0001-81', 'ISENTO', 'Rua A', 'Centro',
          'Curitiba', 'PR', 1058, '2017-01-27', 5),
         (13, 105, 'P', '55', '1', 0, 5, 'Cliente Um Ltda', '11.222.333/0001-81', 'ISENTO', 'Rua A', 'Centro',
          'Curitiba', 'PR', 1058, '2017-01-28', 4);
-- each document's gross value: its items, with the IPI where it has any
update notfis set valbru = 33, valdes = 0 where c = 1;
update notfis set valbru = 460, valdes = -1, datsai = '2017-01-11' where c = 2;
update notfis set valbru = 10, valdes = 0 where c in (3, 4, 9, 12, 13);
update notfis set valbru = 30, valdes = 0 where c in (5, 11);
update notfis set valbru = 110, valdes = 0 where c = 10;
update notfis set valbru = 150, valdes = 0 where c = 8;
insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer) values
  (12, 10, 201, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 200, 0.5, 1),
  (13, 11, 202, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 10, 1, 2),
  (14, 11, 202, 20, 'Aço em chapa', 'KG', '7208.51.00', '1605', 5, 4, 0),
  (15, 5, 102, 40, 'Caneta', 'PC', '9608.10.00', '5605', 1, 10, 0),
  (16, 12, 104, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10, 0),
  (17, 13, 105, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10, 0);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (12, 1, 100, '100', 18, 0, 51), (12, 2, 100, '100', 10, 10, 50), (13, 1, 10, '100', 12, 1.2, 101),
  (14, 1, 20, '100', 12, 2.4, 99), (15, 1, 10, '100', 18, 1.8, 0), (16, 1, 10, '100', 18, 1.8, 0),
  (17, 1, 10, '100', 18, 1.8, 0), (2, 4, 50, '100', 1.65, 0.83, 1), (2, 5, 50, '100', 7.6, 3.8, 1);
-- a second customer abroad, with a document of its own
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai, datemi,
                    valbru, valdes)
  values (14, 106, 'P', '55', '1', 0, 13, 'Käufer GmbH', '', '', 'Hauptstraße 1', 'Mitte', '', 'EX', 230,
          '2017-01-29', 20, 0);
insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer) values
  (18, 14, 106, 40, 'Caneta', 'PC', '9608.10.00', '7102', 2, 10, 0);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (18, 1, 0, '100', 0, 0, 41);
-- block E: IPI on the own exit of CFOP 5102 (the supplier's 1102 carries its own)
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (1, 2, 30, '100', 10, 3, 50);
-- block K: the screw (type 04) has 100 in stock and 30 bought after the month, and a production
-- transfer in the month; the steel (type 01) has no stock row; today is 01/03/2017
insert into iteest (codest, codmer, estest, estatu) values (1, 10, 100, 100);
insert into forneced (cod, raz) values (1, 'Fornecedor SP S/A');
insert into pedent (cod, dat, codfor, codcat) values (1, '2017-02-10', 1, 1);
insert into itepeden (codped, codmer, qua, val) values (1, 10, 30, 0.5);
insert into opepro (cod, opepro, tip) values (1, 'Montagem', 0);
insert into transfer (cod, dat, codetades) values (1, '2017-01-20', 1);
insert into itetra (codtra, codmer, qua, val) values (1, 10, 25, 0.5);
-- the screw's supplier of document 202 sells it by the box of 12: a 0220 under its 0200
update mercador set uni = 'UN', unicom = 'CX', fatconuni = 12 where cod = 10;
update itenotfi set uni = 'CX' where cod = 13;
-- the company's own notes went out authorised
update notfis set sitnfe = 3 where proter = 'P' and sitnfe is null;
)SQL";

// The day the tests' clock shows: after the month, so later movement rolls
// the stock back.
const QDate kHojeEfd(2017, 3, 1);

inline ParametrosEfdIcmIpi ParametrosMesEfd(const QDate& inicio, const QDate& fim) {
  ParametrosEfdIcmIpi p;
  p.inicio = inicio;
  p.fim = fim;
  p.perfil = 1;
  p.inscricaoMunicipal = "12345";
  p.codReceita = "1015";
  p.nomeContador = "Maria Contadora";
  p.cpfContador = "52998224725";
  p.crcContador = "PR-012345/O-1";
  p.emailContador = "maria@contabil.com.br";
  p.codIbgeCidadeEscritorio = "4106902";
  p.empresa = {"Comércio Exemplo Ltda", "12.345.678/0001-95", "PR", "90.123.456-78", "4106902", "Exemplo",
               "80.010-000", "Rua XV de Novembro", "100", "Centro", "(41) 3333-4444"};
  return p;
}

}  // namespace
