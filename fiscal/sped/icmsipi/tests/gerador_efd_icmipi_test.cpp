// test-label: db
#include "fiscal/sped/icmsipi/gerador_efd_icmipi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fiscal/sped/icmsipi/blocos_efd_icmipi.h"
#include "fiscal/sped/icmsipi/estado_efd_icmipi.h"
#include "fiscal/sped/icmsipi/tests/conferir_efd.h"
#include "fiscal/sped/icmsipi/tests/mes_efd_icmipi.h"
#include "fiscal/sped/icmsipi/leiaute_efd_icmipi.h"
#include "fiscal/sped/icmsipi/parametros_efd_icmipi.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/banco_teste.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

// The month of an industrial company: the production module on, so its
// transfers reach block K.
class GeradorEfdIcmIpi : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    modulos->Producao = true;
    Relogio::DefinirAgora([] { return QDateTime(kHojeEfd, QTime(9, 0)); });
    CodEstoqueAtual = 1;
    for (const QString& comando : QString::fromUtf8(kMesEfd).split(QStringLiteral(";\n")))
      if (!comando.trimmed().isEmpty()) Executar(comando);
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    CodEstoqueAtual = 0;
    BancoTeste::TearDown();
  }
  QByteArray Gerar(const ParametrosEfdIcmIpi& p) {
    ParadaEfdIcmIpi parada;
    EXPECT_TRUE(GerarTextoEfdIcmIpi(p, estado, parada)) << parada.texto.toStdString();
    const QString faltas = FaltasLeiauteEfd(estado.arquivo.Conteudo());
    EXPECT_TRUE(faltas.isEmpty()) << faltas.toStdString();
    return estado.arquivo.Conteudo();
  }
  EstadoEfdIcmIpi estado;
  ModulosTeste modulos;
};

TEST_F(GeradorEfdIcmIpi, MesDeJaneiroComCest) {
  const QByteArray texto = Gerar(ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31)));
  CompararComDourado(texto, "fiscal/sped/icmsipi/tests/dados/efd_icmipi_2017_01.txt");
  // 7,20 + 70,00 (2102), 1,80 and the deferred item's computed 18,00
  // (1102), 1,20 (1102 CST 101) and 1,80 (5605); not the 2,40 of 1605 nor
  // the own exits of 5102.
  EXPECT_EQ(estado.vValCre190, Decimal(100));
  // The credits: those groups and the CT-e's 18,00, the deferred ICMS once.
  // The debits: the exits of block C, the NFC-e's 1,80 among them, and the
  // 2,40 of 1605, not the 1,80 of 5605.
  EXPECT_TRUE(texto.contains("\r\n|E110|13,20|0,00|0,00|0,00|118,00|")) << texto.constData();
}

TEST_F(GeradorEfdIcmIpi, ItemSemCstParaAGeracao) {
  Executar("update impnf set codsittri = null where coditenotfis = 5 and codimp = 1");
  ParadaEfdIcmIpi parada;
  EXPECT_FALSE(GerarTextoEfdIcmIpi(ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31)), estado, parada));
  EXPECT_EQ(parada.titulo, QStringLiteral("Não pode gerar!"));
  EXPECT_EQ(parada.texto, QStringLiteral("Algumas inconsistências foram encontradas na nota fiscal 300(Terceiros). "
                                         "Segue abaixo a lista:||- Código de Situação tributária de ICMS (CST) não "
                                         "foi informado."));
}

// A note whose items have no ICMS row would be missing from the file: the
// run stops naming each one, in date order, with what it lacks and where
// the person mends it: a received note in its own tax panel, one the
// company issued (signed as it went out) by the product's rule and the note
// made again.  A voided note is not asked for, nor a note of the company's
// own never authorised (it is no document yet).
TEST_F(GeradorEfdIcmIpi, NotaComItensSemIcmsParaAGeracao) {
  Executar("insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi, sitnfe) "
           "values (20, 401, 'T', '55', '1', 1, 8, 'Sem ICMS Ltda', '55.666.777/0001-81', 'Curitiba', 'PR', 1058, "
           "'2017-01-21', 0), (21, 402, 'T', '55', '1', 1, 8, 'Inutilizada', '55.666.777/0001-81', 'Curitiba', 'PR', "
           "1058, '2017-01-22', 5), "
           "(22, 107, 'P', '55', '1', 0, 5, 'Cliente Um Ltda', '11.222.333/0001-81', 'Curitiba', 'PR', 1058, "
           "'2017-01-23', 3), (23, 108, 'P', '55', '1', 0, 5, 'Em digitação', '', 'Curitiba', 'PR', 1058, "
           "'2017-01-23', null), (24, 109, 'P', '55', '1', 0, 5, 'Reenviar', '', 'Curitiba', 'PR', 1058, "
           "'2017-01-23', 1), (25, 110, 'P', '65', '1', 0, 5, 'Falha', '', 'Curitiba', 'PR', 1058, '2017-01-23', 2)");
  Executar("insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven) values "
           "(90, 20, 401, 20, 'Aço em chapa', 'KG', '7208.51.00', '1102', 1, 1), "
           "(91, 20, 401, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 2, 1), "
           "(92, 21, 402, 10, 'Parafuso', 'UN', '7318.15.00', '1102', 2, 1), "
           "(93, 22, 107, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10), "
           "(94, 23, 108, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10), "
           "(95, 24, 109, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10), "
           "(96, 25, 110, 40, 'Caneta', 'PC', '9608.10.00', '5102', 1, 10)");
  Executar("insert into impnf (coditenotfis, codimp, bascal, ali, valimp, codsittri) values (90, 2, 1, 1.65, 0.02, 1)");
  // The second item of the same note lacks it too; the first of another
  // note (the supplier's 200) loses its row.
  Executar("delete from impnf where coditenotfis = 2 and codimp = 1");
  ParadaEfdIcmIpi parada;
  EXPECT_FALSE(GerarTextoEfdIcmIpi(ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31)), estado, parada));
  EXPECT_EQ(parada.titulo, QStringLiteral("Não pode gerar!"));
  const QString recebida = QStringLiteral(
      "em Faturamento › Lançar Nota Fiscal Recebida, painel \"Impostos\" da nota, botão \"I\"");
  EXPECT_EQ(parada.texto,
            QStringLiteral("Há notas do período com itens sem ICMS, que ficariam fora do arquivo. Lance o ICMS de cada "
                           "uma pelo caminho indicado e gere de novo:||"
                           "Nota 200 série 1 de 10/01/2017 (Fornecedor SP S/A): 1 de 3 itens sem ICMS; ") +
                recebida +
                QStringLiteral("|Nota 401 série 1 de 21/01/2017 (Sem ICMS Ltda): 2 de 2 itens sem ICMS; ") + recebida +
                QStringLiteral("|Nota 107 série 1 de 23/01/2017 (Cliente Um Ltda): 1 de 1 itens sem ICMS; nota emitida "
                               "pela empresa: lance a regra de ICMS da classificação fiscal do produto em Cadastros › "
                               "Faturamento › Código Fiscal da Operação e Prestação de Serviço (CFOP), cancele a nota e "
                               "fature a venda de novo"));
  EXPECT_FALSE(estado.arquivo.Conteudo().contains("|C100|"));
}

// A note of the company's own that was never authorised (being typed,
// waiting to be sent again, refused by the validation) is no document: the
// month's file is the same as without it, in every block (participants,
// items, documents, the ICMS owed).
TEST_F(GeradorEfdIcmIpi, NotaPropriaNaoAutorizadaFicaForaDoArquivo) {
  Executar("insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, cid, uf, codpai, datemi, sitnfe, "
           "valbru, valdes) values "
           "(30, 111, 'P', '55', '1', 0, 30, 'Sem Nota Ltda', '66.777.888/0001-81', 'Curitiba', 'PR', 1058, "
           "'2017-01-24', null, 50, 0), "
           "(31, 112, 'P', '55', '1', 0, 30, 'Sem Nota Ltda', '66.777.888/0001-81', 'Curitiba', 'PR', 1058, "
           "'2017-01-24', 1, 50, 0), "
           "(32, 113, 'P', '65', '1', 0, 30, 'Sem Nota Ltda', '66.777.888/0001-81', 'Curitiba', 'PR', 1058, "
           "'2017-01-24', 2, 50, 0)");
  Executar("insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer) values "
           "(97, 30, 111, 30, 'Embalagem', 'UN', '4819.10.00', '5102', 5, 10, 0), "
           "(98, 31, 112, 30, 'Embalagem', 'UN', '4819.10.00', '5102', 5, 10, 0), "
           "(99, 32, 113, 30, 'Embalagem', 'UN', '4819.10.00', '5102', 5, 10, 0)");
  Executar("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) values "
           "(97, 1, 50, '100', 18, 9, 0), (98, 1, 50, '100', 18, 9, 0), (99, 1, 50, '100', 18, 9, 0), "
           "(97, 2, 50, '100', 10, 5, 50)");
  const QByteArray texto = Gerar(ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31)));
  CompararComDourado(texto, "fiscal/sped/icmsipi/tests/dados/efd_icmipi_2017_01.txt");
}

// The office's town is required by the layout: an empty box stops the run
// before anything is written, naming the box.
TEST_F(GeradorEfdIcmIpi, SemCidadeDoEscritorioNaoGera) {
  ParametrosEfdIcmIpi p = ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31));
  p.codIbgeCidadeEscritorio = "  ";
  ParadaEfdIcmIpi parada;
  EXPECT_FALSE(GerarTextoEfdIcmIpi(p, estado, parada));
  EXPECT_EQ(parada.texto, QStringLiteral("Faltam dados que o arquivo exige. Segue abaixo a lista:||"
                                         "- Código IBG Cidade não foi informado."));
  EXPECT_FALSE(estado.arquivo.Conteudo().contains("|0100|"));
}

// An item bought in a unit other than its product's inventory unit: the
// inventory unit of 0200 is the register's (K200 states the stock in it),
// whatever unit the month's first document brought; the register's
// purchase unit and factor give the 0220 of every other unit, written under
// its 0200; a unit they cannot convert stops the run, naming the product
// and the fix.
TEST_F(GeradorEfdIcmIpi, ConversaoDaUnidadeDoItem) {
  Executar("insert into unimed (unimed, des) values ('DZ', 'Dúzia')");
  const struct {
    const char *nome, *uni, *unicom, *fator;
    int itemEmCaixa;   // the screw's item of the month bought by the box (CX); the others by the unit (UN)
    const char *unidade0200, *linha, *falta;
  } casos[] = {
      {"caixa de 12", "UN", "CX", "12", 13, "UN", "|0220|CX|12|", nullptr},
      {"primeira compra do mês em caixa", "UN", "CX", "12", 2, "UN", "|0220|CX|12|", nullptr},
      {"unidade do produto é a caixa", "CX", "UN", "4", 13, "CX", "|0220|UN|4|", nullptr},
      {"unidade do cadastro sem item no mês, fator de seis casas", "DZ", "UN", "0.0833333", 0, "DZ",
       "|0220|UN|0,083333|", nullptr},
      {"sem fator", "UN", "CX", "0", 13, nullptr, nullptr, "- Produto 10 sem fator de conversão de CX para UN"},
      {"outra unidade de compra", "UN", "PC", "12", 13, nullptr, nullptr,
       "- Produto 10 sem fator de conversão de CX para UN"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar(QStringLiteral("update mercador set uni = '%1', unicom = '%2', fatconuni = %3 where cod = 10")
                 .arg(c.uni, c.unicom, c.fator));
    Executar(QStringLiteral("update itenotfi set uni = case when cod = %1 then 'CX' else 'UN' end where codmer = 10")
                 .arg(c.itemEmCaixa));
    const ParametrosEfdIcmIpi p = ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31));
    if (c.linha) {
      const QByteArray texto = Gerar(p);
      EXPECT_TRUE(texto.contains("\r\n|0200|10|Parafuso|||" + QByteArray(c.unidade0200) + "|04|73181500||73||12|1000100|\r\n" +
                                 QByteArray(c.linha) + "\r\n|0200|20|"))
          << texto.constData();
      EXPECT_TRUE(texto.contains("\r\n|9900|0220|1|\r\n"));
      EXPECT_TRUE(texto.contains("\r\n|K200|31012017|10|70|0||\r\n")) << texto.constData();
      // The box item keeps its own unit and quantity in C170.
      const QByteArray caixa = c.itemEmCaixa == 2 ? "|C170|1|10|Parafuso|100,00|CX|" : "|C170|1|10|Parafuso|10,00|CX|";
      EXPECT_EQ(texto.contains(caixa), c.itemEmCaixa != 0) << texto.constData();
      // The register's unit no item cites is described by the units table (the file is Latin-1).
      EXPECT_EQ(texto.contains(QStringLiteral("\r\n|0190|DZ|Dúzia|\r\n").toLatin1()), QByteArray(c.unidade0200) == "DZ");
    } else {
      ParadaEfdIcmIpi parada;
      EXPECT_FALSE(GerarTextoEfdIcmIpi(p, estado, parada));
      EXPECT_TRUE(parada.texto.contains(QString::fromUtf8(c.falta))) << parada.texto.toStdString();
    }
  }
}

TEST_F(GeradorEfdIcmIpi, SemNFeBlocoCSemDados) {
  // The NF-e and NFC-e moved out of the month: only the CT-e is left.
  Executar("update notfis set datemi = '2016-11-01' where mod in ('55', '65')");
  const QByteArray texto = Gerar(ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31)));
  EXPECT_TRUE(texto.contains("\r\n|C001|1|\r\n|C990|2|\r\n")) << texto.constData();
  EXPECT_FALSE(texto.contains("\n|C100|"));
}

TEST_F(GeradorEfdIcmIpi, IndustrialLeva500EDezembroSemCest) {
  ParametrosEfdIcmIpi p = ParametrosMesEfd(QDate(2016, 12, 1), QDate(2016, 12, 31));
  p.atividade = 0;
  p.finalidade = 1;
  const QByteArray texto = Gerar(p);
  EXPECT_TRUE(texto.startsWith("|0000|010|1|01122016|31122016|")) << texto.left(60).constData();
  // No IPI in the month: E510 is listed at 0 beside E500 and E520.
  EXPECT_TRUE(texto.contains("|9900|E500|1|\r\n|9900|E510|0|\r\n|9900|E520|1|\r\n")) << texto.constData();
  // Only the document of 31/12/2016: its product without CEST, 12 fields.
  EXPECT_TRUE(texto.contains("|0200|10|Parafuso|||UN|04|73181500||73||18|\r\n")) << texto.constData();
  EXPECT_TRUE(texto.contains("|0150|55666777000181|Fora do Mes|1058|55666777000181|||4106902||||||\r\n"));
  EXPECT_EQ(texto.count("\n|0150|"), 1);
  // No CT-e in December: block D opened empty, and its documents not listed in block 9.
  EXPECT_TRUE(texto.contains("\r\n|D001|1|\r\n|D990|2|\r\n")) << texto.constData();
  EXPECT_FALSE(texto.contains("|9900|D100|"));
  EXPECT_FALSE(texto.contains("|9900|D190|"));
}

// The smallest sound file: every block opened without data and closed.
QByteArray ArquivoMinimoEfd() {
  QByteArray t = "|0000|010|0|01012016|31012016|X|11222333000181||PR|1|4106902|||A|1|\r\n|0001|0|\r\n|0990|3|\r\n";
  QList<QByteArray> registros{"0000", "0001", "0990"};
  for (const char* b : {"C", "D", "E", "G", "H", "K", "1"}) {
    t += "|" + QByteArray(b) + "001|1|\r\n|" + QByteArray(b) + "990|2|\r\n";
    registros << QByteArray(b) + "001" << QByteArray(b) + "990";
  }
  registros << "9001" << "9900" << "9990" << "9999";
  t += "|9001|0|\r\n";
  for (const QByteArray& r : registros)
    t += "|9900|" + r + "|" + QByteArray::number(r == "9900" ? registros.size() : 1) + "|\r\n";
  const int bloco9 = registros.size() + 3;
  t += "|9990|" + QByteArray::number(bloco9) + "|\r\n";
  t += "|9999|" + QByteArray::number(3 + 14 + bloco9) + "|\r\n";
  return t;
}

TEST(ConferidorEfdIcmIpi, ApontaContadoresECamposErrados) {
  const QByteArray bom = ArquivoMinimoEfd();
  EXPECT_TRUE(FaltasLeiauteEfd(bom).isEmpty()) << FaltasLeiauteEfd(bom).toStdString();
  QByteArray ruim = bom;
  ruim.replace("|0990|3|", "|0990|2|");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0990 diz 2")) << FaltasLeiauteEfd(ruim).toStdString();
  ruim = bom;
  ruim.replace("|0001|0|", "|0001|0||");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0001 com 3 campos"));
  ruim = bom;
  ruim.replace("|9999|41|", "|9999|40|");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("9999 diz 40")) << FaltasLeiauteEfd(ruim).toStdString();
  // Block K before G: the blocks out of the file's order.
  ruim = bom;
  ruim.replace("|G001|1|\r\n|G990|2|\r\n", "");
  ruim.replace("|K990|2|\r\n", "|K990|2|\r\n|G001|1|\r\n|G990|2|\r\n");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("blocos 0 C D E H K G 1 9")) << FaltasLeiauteEfd(ruim).toStdString();
  // A transport document's key with a wrong check digit.
  ruim = bom;
  ruim.replace("|D001|1|", "|D100|0|1|1|57|08|1||5|41170111111111000111570010000000051000000055|01012016||0|"
                           "|1,00|0,00|1|1,00|0,00|0,00||||");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("D100 5: chave")) << FaltasLeiauteEfd(ruim).toStdString();
}

// What the validator refuses beyond the counters: an empty required field,
// a code block 0 does not declare, a child away from its parent, a
// document's sums apart from its groups'.
TEST(ConferidorEfdIcmIpi, ApontaCamposCitacoesEHierarquia) {
  const QByteArray bom = ArquivoMinimoEfd();
  const QByteArray documento =
      "|C001|0|\r\n|C100|1|0|EX9|55|00|1|5||05012016|05012016|10,00|2|0,00||0,00|9||||10,00|1,80||||||||\r\n"
      "|C190|000|5102|18,00|10,00|10,00|1,80|0,00|0,00|0,00|0,00||";
  const struct {
    const char *de, *para, *falta;
  } casos[] = {
      {"|C001|0|", "|C001|0|", "C100 cita EX9, que o 0150 não declara"},
      {"|EX9|", "||", "C100 sem o(s) campo(s) obrigatório(s) 04"},
      {"|5102|18,00|", "||18,00|", "C190 sem o(s) campo(s) obrigatório(s) 03"},
      {"|10,00|1,80||", "|10,00|1,90||", "C100 5: campo 22 1,90, os C190 somam 1.80"},
      {"\r\n|C190|000|5102|18,00|10,00|10,00|1,80|0,00|0,00|0,00|0,00||", "", "C100 5: sem C190"},
      {"|C100|1|0|EX9|55|00|1|5||05012016|05012016|10,00|2|0,00||0,00|9||||10,00|1,80||||||||\r\n", "",
       "C190 depois de C001"},
      {"|C100|1|0|EX9|55|00|", "|C100|1|0||55|02|", "C100 5: documento de situação 02 com registros filhos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.falta);
    QByteArray doc = documento;
    doc.replace(c.de, c.para);
    QByteArray ruim = bom;
    ruim.replace("|C001|1|", doc);
    EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains(QString::fromUtf8(c.falta))) << FaltasLeiauteEfd(ruim).toStdString();
  }
  QByteArray ruim = bom;
  ruim.replace("|0001|0|\r\n", "|0001|0|\r\n|0200|10|Parafuso|||SV|99|||||18|\r\n");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0200 cita SV, que o 0190 não declara")) << FaltasLeiauteEfd(ruim).toStdString();
  // The accountant's town left empty: the validator refuses it.
  ruim = bom;
  ruim.replace("|0001|0|\r\n", "|0001|0|\r\n|0100|Maria|52998224725|PR1|||||||||m@c.br||\r\n");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0100 sem o(s) campo(s) obrigatório(s) 14")) << FaltasLeiauteEfd(ruim).toStdString();
  // An item in a unit its product does not convert: the 0220 missing, on
  // its own unit, with no factor, or away from its 0200.
  const QByteArray produto = "|0190|CX|Caixa|\r\n|0190|UN|Unidade|\r\n|0200|10|Parafuso|||UN|04|||||18|\r\n";
  const QByteArray item = "|C170|1|10||10|CX|5,00|0,00|0|000|1102||10,00|18,00|1,80|||||||||||||||||||||||\r\n";
  const struct {
    const char *conversao, *falta;
  } conversoes[] = {
      {"", "C170 do item 10 em CX: sem 0220 para o UN do 0200"},
      {"|0220|UN|1|\r\n", "0220 do item 10: converte a própria unidade UN"},
      {"|0220|CX|0|\r\n", "0220 do item 10: fator 0 não é positivo"},
  };
  for (const auto& c : conversoes) {
    SCOPED_TRACE(c.falta);
    QByteArray doc = documento;
    doc.replace("\r\n|C190|", "\r\n" + item + "|C190|");
    ruim = bom;
    ruim.replace("|C001|1|", doc);
    ruim.replace("|0001|0|\r\n", "|0001|0|\r\n" + produto + c.conversao);
    EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains(QString::fromUtf8(c.falta))) << FaltasLeiauteEfd(ruim).toStdString();
  }
  ruim = bom;
  ruim.replace("|0001|0|\r\n", "|0001|0|\r\n|0190|CX|Caixa|\r\n|0220|CX|12|\r\n");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0220 depois de 0190")) << FaltasLeiauteEfd(ruim).toStdString();
  // The receiver's sizes of a participant's address: a number of eleven.
  ruim = bom;
  ruim.replace("|0001|0|\r\n", "|0001|0|\r\n|0150|EX9|Cliente|1058||||||Rua A|12345678901||Centro|\r\n");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0150 EX9: NUM com 11 caracteres, o leiaute aceita 10"))
      << FaltasLeiauteEfd(ruim).toStdString();
  ruim = bom;
  ruim.replace("|0001|0|\r\n", "|0001|0|\r\n|0400|1605||\r\n");
  EXPECT_TRUE(FaltasLeiauteEfd(ruim).contains("0400 sem o(s) campo(s) obrigatório(s) 03")) << FaltasLeiauteEfd(ruim).toStdString();
}

TEST_F(GeradorEfdIcmIpi, SalvoComONomeDoMesFinal) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const ParametrosEfdIcmIpi p = ParametrosMesEfd(QDate(2016, 12, 1), QDate(2017, 1, 31));
  Gerar(p);
  QString erro;
  ASSERT_TRUE(SalvarEfdIcmIpi(p, pasta.path(), estado, erro)) << erro.toStdString();
  EXPECT_EQ(estado.caminho, pasta.filePath("EFD_ICMS_IPI_01_2017.txt"));
  QFile f(estado.caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), estado.arquivo.Conteudo());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
