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
#include "testsupport/saida_gravada.h"

namespace {

class GeradorEfdIcmIpi : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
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
};

TEST_F(GeradorEfdIcmIpi, MesDeJaneiroComCest) {
  CompararComDourado(Gerar(ParametrosMesEfd(QDate(2017, 1, 1), QDate(2017, 1, 31))),
                     "fiscal/sped/icmsipi/tests/dados/efd_icmipi_2017_01.txt");
  // The deferred supplier item's computed ICMS.
  EXPECT_EQ(estado.VlrIcmDif, Decimal(18));
  // 7,20 + 70,00 (2102), 1,80 and 18,00 (1102), 1,20 (1102 CST 101) and
  // 1,80 (5605); not the 2,40 of 1605 nor the own exits of 5102.
  EXPECT_EQ(estado.vValCre190, Decimal(100));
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

TEST_F(GeradorEfdIcmIpi, SemNFeBlocoCSemDados) {
  Executar("update notfis set mod = '65' where mod = '55'");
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
