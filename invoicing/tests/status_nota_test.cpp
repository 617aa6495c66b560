// The status texts of a note and the reason of a cancelled or denied note
// read from the XML archive of a program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/form/status_nota.h"
#include "testsupport/pasta_teste.h"

namespace {

const QString ChaveMotivo = QStringLiteral("35260611222333000181550010000000011234567890");

void GravarArquivoMotivo(const PastaTeste& pasta, const QString& relativo, const QByteArray& conteudo) {
  const QString caminho = pasta.Arquivo(relativo);
  QDir().mkpath(QFileInfo(caminho).path());
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(conteudo);
}

TEST(StatusNota, TextosDaSituacao) {
  const char* esperado[] = {"Em Digitação", "Favor re-enviar", "Falha na Validação", "Autorizado o Uso",
                            "Inutilizada",  "Cancelada",       "Denegada",           "Off-Line"};
  EXPECT_EQ(TextoSitNfe(""), "Em Digitação");
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(TextoSitNfe(QString::number(i)), QString::fromUtf8(esperado[i]));
  EXPECT_EQ(TextoSitNfe("8"), "");
  EXPECT_EQ(TextoSitFre(9), "Sem Ocorrência de Transporte");
  EXPECT_EQ(TextoSitFre(5), "");
}

TEST(StatusNota, MotivoDoArquivoDaNota) {
  PastaTeste pasta;
  GravarArquivoMotivo(pasta, "Db/xml/NFe/NFe" + ChaveMotivo + "-Can.Xml",
                      "<?xml version=\"1.0\"?>\n<evento><detEvento><xJust>Erro de digitacao do cliente</xJust>"
                      "</detEvento></evento>\n");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 5, "NFe"), "Erro de digitacao do cliente");
  // Any kind but 6 reads the cancellation.
  EXPECT_EQ(MotivoCan(ChaveMotivo, 0, "NFe"), "Erro de digitacao do cliente");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 6, "NFe"), "");
}

TEST(StatusNota, MotivoDaNfceNaSuaPastaSemDiferencaDeCaixa) {
  PastaTeste pasta;
  GravarArquivoMotivo(pasta, "Db/XML/nfce/NFCE" + ChaveMotivo + "-CAN.XML", "<xJust>Venda desfeita</xJust>\n");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 5, "NFCe"), "Venda desfeita");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 5, "NFe"), "");
}

TEST(StatusNota, DenegadaLeOMotivoDoProtocolo) {
  PastaTeste pasta;
  GravarArquivoMotivo(pasta, "Db/xml/NFe/NFe" + ChaveMotivo + "-NFe.xml",
                      "<nfeProc>\n<infProt><cStat>302</cStat><xMotivo>Uso Denegado: Irregularidade fiscal do "
                      "destinatario</xMotivo></infProt>\n</nfeProc>\n");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 6, "NFe"), "Uso Denegado: Irregularidade fiscal do destinatario");
}

TEST(StatusNota, PastaAntigaTagsEmDuasLinhasESemArquivo) {
  PastaTeste pasta;
  EXPECT_EQ(MotivoCan(ChaveMotivo, 5, "NFe"), "");
  GravarArquivoMotivo(pasta, "Db/xml/nfe/" + ChaveMotivo + "-Can.Xml", "<xJust>Na pasta comum</xJust>\n");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 5, "NFe"), "Na pasta comum");
  GravarArquivoMotivo(pasta, "Db/xml/NFe/NFe" + ChaveMotivo + "-Can.Xml",
                      "<evento>\n<xJust>Motivo que continua\nna outra linha</xJust>\n<xJust>segunda</xJust>\n");
  EXPECT_EQ(MotivoCan(ChaveMotivo, 5, "NFe"), "");
}

}  // namespace
