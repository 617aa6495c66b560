// test-label: db
// The NF-e of a month consolidated per product: sales by CFOP and CST with
// their totals for block M, purchases that give credit with their credit
// groups, imports with their declaration, and what never counts (other
// models, cancelled invoices, CSTs without credit).
#include <gtest/gtest.h>

#include "fiscal/sped/contribuicoes/blocos_efd_piscof.h"
#include "fiscal/sped/contribuicoes/estado_efd_piscof.h"
#include "fiscal/sped/contribuicoes/gerador_efd_piscof.h"
#include "fiscal/sped/contribuicoes/parametros_efd_piscof.h"
#include "fiscal/sped/contribuicoes/tests/conferir_piscof.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// Each product shows one case; its rows say which.
const char kNotasConsolidadas[] = R"SQL(
insert into config (con, val) values ('AliPis', '1,65'), ('AliCof', '7,6');
insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Curitiba', 'PR', 4106902, 1058);
insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi, valbru, valdes, sitnfe)
values (1, 500, 'P', '55', '1', 0, 5, 'Cliente', '11.222.333/0001-81', 'Curitiba', 'PR', 1058, '2013-05-05', 1, 0, 1),
       (2, 501, 'P', '55', '1', 0, 5, 'Cliente', '11.222.333/0001-81', 'Curitiba', 'PR', 1058, '2013-05-06', 1, 0, 1),
-- an NFC-e with the number of an NF-e, a cancelled NF-e and one of June
       (3, 500, 'P', '65', '1', 0, 5, 'Cliente', '11.222.333/0001-81', 'Curitiba', 'PR', 1058, '2013-05-07', 1, 0, 1),
       (4, 502, 'P', '55', '1', 0, 5, 'Cliente', '11.222.333/0001-81', 'Curitiba', 'PR', 1058, '2013-05-08', 1, 0, 5),
       (5, 503, 'P', '55', '1', 0, 5, 'Cliente', '11.222.333/0001-81', 'Curitiba', 'PR', 1058, '2013-06-01', 1, 0, 1),
-- purchases: two of one supplier, one without credit, one from abroad
       (10, 900, 'T', '55', '1', 1, 7, 'Fornecedor', '44.555.666/0001-81', 'Curitiba', 'PR', 1058, '2013-05-10', 1, 0, 1),
       (11, 901, 'T', '55', '1', 1, 7, 'Fornecedor', '44.555.666/0001-81', 'Curitiba', 'PR', 1058, '2013-05-11', 1, 0, 1),
       (12, 902, 'T', '55', '1', 1, 7, 'Fornecedor', '44.555.666/0001-81', 'Curitiba', 'PR', 1058, '2013-05-12', 1, 0, 1),
       (13, 903, 'T', '55', '1', 1, 8, 'Exporter Inc', '', 'Miami', 'EX', 249, '2013-05-13', 1, 0, 1);
insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven) values
-- 10: two NF-e, the NFC-e and the cancelled one are left out
  (1, 1, 500, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 2, 100), (2, 2, 501, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 1, 300),
  (3, 3, 500, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 1, 50), (4, 4, 502, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 1, 1000),
  (5, 5, 503, 10, 'Parafuso', 'UN', '7318.15.00', '5102', 1, 70),
-- 20: its first row is an NFC-e's
  (6, 3, 500, 20, 'Porca', 'UN', '7318.16.00', '5102', 1, 50), (7, 1, 500, 20, 'Porca', 'UN', '7318.16.00', '5405', 1, 100),
-- 30: two CFOPs, one with half the base; 40: COFINS only; 50: NFC-e only
  (8, 1, 500, 30, 'Arruela', 'UN', '7318.22.00', '5102', 1, 10), (9, 2, 501, 30, 'Arruela', 'UN', '7318.22.00', '5405', 1, 20),
  (10, 1, 500, 40, 'Rebite', 'UN', '7318.23.00', '5102', 1, 40), (11, 3, 500, 50, 'Prego', 'UN', '7317.00.00', '5102', 1, 5),
-- 60: bought twice; 70: CST without credit; 80: imported
  (20, 10, 900, 60, 'Chapa', 'KG', '7208.51.00', '1102', 2, 100), (21, 11, 901, 60, 'Chapa', 'KG', '7208.51.00', '1102', 1, 100),
  (22, 12, 902, 70, 'Tinta', 'UN', '3208.10.00', '1102', 1, 100), (23, 13, 903, 80, 'Motor', 'UN', '8501.10.00', '3102', 1, 1000);
insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values
  (1, 4, 200, '100', 1.65, 3.3, 1), (1, 5, 200, '100', 7.6, 15.2, 1), (2, 4, 300, '100', 1.65, 4.95, 1),
  (2, 5, 300, '100', 7.6, 22.8, 1), (3, 4, 50, '100', 1.65, 0.83, 1), (3, 5, 50, '100', 7.6, 3.8, 1),
  (4, 4, 1000, '100', 1.65, 16.5, 1), (4, 5, 1000, '100', 7.6, 76, 1), (5, 4, 70, '100', 1.65, 1.16, 1),
  (6, 4, 50, '100', 1.65, 0.83, 1), (7, 4, 100, '100', 1.65, 1.65, 1), (7, 5, 100, '100', 7.6, 7.6, 1),
  (8, 4, 10, '100', 1.65, 0.17, 1), (8, 5, 10, '100', 7.6, 0.76, 1), (9, 4, 20, '50', 1.65, 0.17, 1),
  (9, 5, 20, '50', 7.6, 0.76, 1), (10, 5, 40, '100', 7.6, 3.04, 1), (11, 4, 5, '100', 1.65, 0.08, 1),
  (20, 4, 200, '100', 1.65, 3.3, 50), (20, 5, 200, '100', 7.6, 15.2, 50), (21, 4, 100, '100', 1.65, 1.65, 50),
  (21, 5, 100, '100', 7.6, 7.6, 50), (22, 4, 100, '100', 1.65, 1.65, 70), (22, 5, 100, '100', 7.6, 7.6, 70),
  (23, 4, 1000, '100', 2.1, 21, 50), (23, 5, 1000, '100', 9.65, 96.5, 50);
insert into decimp (coditenotfis, num) values (23, '00012345')
)SQL";

class ConsolidacaoPisCof : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    for (const QString& comando : QString::fromUtf8(kNotasConsolidadas).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
    LerAliquotasPisCof(estado);
  }
  QByteArray GerarConsolidado() {
    ParametrosEfdPisCof p;
    p.inicio = QDate(2013, 5, 1);
    p.fim = QDate(2013, 5, 31);
    p.conSocApu = 1;
    p.emitente = {"Comércio Exemplo Ltda", "12.345.678/0001-95", "90.123.456-78", "PR", "4106902"};
    DeclararContadorPisCof(p);
    ParadaEfdPisCof parada;
    EXPECT_TRUE(GerarTextoEfdPisCof(p, estado, parada)) << parada.texto.toStdString();
    const QString faltas = FaltasLeiauteEfd(estado.arquivo.Conteudo());
    EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
    return estado.arquivo.Conteudo();
  }
  // The lines of one product: from its C180 or C190 to the next one.
  static QStringList DoProduto(const QByteArray& texto, const char* cabecalho, int produto) {
    QStringList r;
    bool dentro = false;
    for (const QByteArray& bruta : texto.split('\n')) {
      const QString l = QString::fromLatin1(bruta.trimmed());
      const bool inicio = l.startsWith("|C180|") || l.startsWith("|C190|") || l.startsWith("|C990|");
      if (inicio) dentro = l.startsWith(QStringLiteral("|%1|").arg(cabecalho)) &&
                           l.section(u'|', 5, 5) == QString::number(produto);
      if (dentro) r << l;
    }
    return r;
  }
  EstadoEfdPisCof estado;
  DialogosRoteiro dialogos;
};

TEST_F(ConsolidacaoPisCof, VendasECompras) {
  const QByteArray texto = GerarConsolidado();
  struct Caso {
    const char* cabecalho;
    int produto;
    QStringList linhas;
  } casos[] = {
      {"C180", 10,
       {"|C180|55|01052013|31052013|10|73181500||500,00|", "|C181|01|5102|500,00||500,00|1,65|||8,25||",
        "|C185|01|5102|500,00||500,00|7,6|||38,00||"}},
      {"C180", 20,
       {"|C180|55|01052013|31052013|20|73181600||100,00|", "|C181|01|5405|100,00||100,00|1,65|||1,65||",
        "|C185|01|5405|100,00||100,00|7,6|||7,60||"}},
      {"C180", 30,
       {"|C180|55|01052013|31052013|30|73182200||30,00|", "|C181|01|5102|10,00||10,00|1,65|||0,17||",
        "|C181|01|5405|20,00||10,00|1,65|||0,17||", "|C185|01|5102|10,00||10,00|7,6|||0,76||",
        "|C185|01|5405|20,00||10,00|7,6|||0,76||"}},
      {"C180", 40, {"|C180|55|01052013|31052013|40|73182300||0,00|", "|C185|01|5102|40,00||40,00|7,6|||3,04||"}},
      {"C180", 50, {}},
      {"C190", 60,
       {"|C190|55|01052013|31052013|60|72085100||300,00|",
        "|C191|44555666000181|50|1102|300,00||300,00|1,65|||4,95||",
        "|C195|44555666000181|50|1102|300,00||300,00|7,6|||22,80||"}},
      {"C190", 70, {}},
      {"C190", 80,
       {"|C190|55|01052013|31052013|80|85011000||1000,00|",
        "|C191|99999999999999|50|3102|1000,00||1000,00|2,1|||21,00||",
        "|C195|99999999999999|50|3102|1000,00||1000,00|9,65|||96,50||", "|C199|0|12345|21,00|96,50||"}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DoProduto(texto, c.cabecalho, c.produto), c.linhas) << c.cabecalho << " " << c.produto;
  // Block M's totals grow by each line's rounded values.
  EXPECT_EQ(estado.VlrTotRec, Decimal(630));
  EXPECT_EQ(estado.VlrTotPis, *Decimal::LerSimples(u"10.24"));
  EXPECT_EQ(estado.VlrTotCof, *Decimal::LerSimples(u"50.16"));
  ASSERT_EQ(estado.LisBasCrePis.keys(), (QList<QString>{"10101", "10801"}));
  EXPECT_EQ(estado.LisBasCrePis["10101"].valBasCal, Decimal(300));
  EXPECT_EQ(estado.LisBasCrePis["10801"].aliquota, *Decimal::LerSimples(u"2.1"));
  EXPECT_EQ(estado.LisBasCreCof["10101"].valBasCal, Decimal(300));
  EXPECT_EQ(estado.LisBasCreCof["10801"].codSitTri, "50");
  // Without the user's word nothing of the credit is used.
  EXPECT_TRUE(texto.contains("\r\n|M100|108|0|||||21|0|0|0|21|1|0|21|\r\n")) << texto.constData();
  // A second run from the same state writes the same lines.
  EXPECT_EQ(GerarConsolidado(), texto);
}

TEST_F(ConsolidacaoPisCof, ConferidorApontaValoresQueNaoFecham) {
  const QByteArray texto = GerarConsolidado();
  struct Caso {
    const char *certo, *errado, *falta;
  } casos[] = {
      {"|C181|01|5102|500,00||500,00|1,65|||8,25||", "|C181|01|5102|500,00||500,00|1,65|||8,52||", "C181: 8,52"},
      {"|M100|108|0|||||21|0|0|0|21|1|0|21|", "|M100|108|0|||||21|0|0|0|21|1|0|20|", "M100 108: SLD_CRED 20"},
      {"|C180|55|01052013|31052013|10|", "|C17X|55|01052013|31052013|10|", "C181 depois de C17X"},
  };
  for (const Caso& c : casos) {
    QByteArray ruim = texto;
    ASSERT_TRUE(ruim.contains(c.certo)) << c.certo;
    ruim.replace(c.certo, c.errado);
    const QString faltas = FaltasLeiauteEfd(ruim);
    EXPECT_TRUE(faltas.contains(c.falta)) << c.falta << "\n" << faltas.toStdString();
  }
}

}  // namespace
