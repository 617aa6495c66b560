// test-label: unit
// The label layout files: names listed without the deleted ones, new,
// rename, import and delete of a layout, and the one-time conversion of the
// pitches to millimetres.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/ini/ini.h"
#include "inventory/labels/layouts_etiqueta.h"
#include "testsupport/pasta_teste.h"

namespace {

class LayoutsEtiqueta : public ::testing::Test {
protected:
  PastaTeste pasta;
  void Escrever(const QString& relativo, const QByteArray& conteudo) {
    QFile f(pasta.Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  QByteArray Ler(const QString& relativo) {
    QFile f(pasta.Arquivo(relativo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(LayoutsEtiqueta, ArquivoPorTipo) {
  EXPECT_EQ(ArquivoLayoutsEtiqueta(0), "\\ini\\EtiMer.ini");
  EXPECT_EQ(ArquivoLayoutsEtiqueta(1), "\\ini\\EtiDetEta.ini");
  EXPECT_EQ(ArquivoLayoutsEtiqueta(2), "\\ini\\EtiFun.ini");
  EXPECT_EQ(ArquivoLayoutsEtiqueta(5), "\\ini\\EtiFun.ini");
}

TEST_F(LayoutsEtiqueta, NomesSemOsExcluidosENovoLayoutSemRepetir) {
  Escrever("ini/EtiMer.ini", "[Tipos]\r\nGondola=\r\n*Velho=\r\nCabide=\r\n");
  const QString arquivo = QStringLiteral("\\ini\\EtiMer.ini");
  EXPECT_EQ(NomesLayoutsEtiqueta(arquivo), (QStringList{"Gondola", "Cabide"}));
  EXPECT_TRUE(NovoLayoutEtiqueta(arquivo, "Prateleira"));
  EXPECT_FALSE(NovoLayoutEtiqueta(arquivo, "gondola"));
  EXPECT_FALSE(NovoLayoutEtiqueta(arquivo, "  "));
  EXPECT_EQ(NomesLayoutsEtiqueta(arquivo), (QStringList{"Gondola", "Cabide", "Prateleira"}));
}

TEST_F(LayoutsEtiqueta, RenomearADeixaOsOutrosQueTemALetraA) {
  Escrever("ini/EtiMer.ini",
           "[Tipos]\r\nA=\r\nAA=\r\nBA=\r\n[A]\r\nvA=1\r\ngNumEtiLin=2\r\n[AA]\r\nvA=1\r\ncA=A\r\n[BA]\r\nA=A\r\n");
  const QString arquivo = QStringLiteral("\\ini\\EtiMer.ini");
  EXPECT_TRUE(RenomearLayoutEtiqueta(arquivo, "A", "Novo"));
  EXPECT_EQ(Ler("ini/EtiMer.ini"),
            "[AA]\r\nvA=1\r\ncA=A\r\n[BA]\r\nA=A\r\n[Tipos]\r\nNovo=\r\nAA=\r\nBA=\r\n[Novo]\r\nvA=1\r\ngNumEtiLin=2\r\n");
  EXPECT_FALSE(RenomearLayoutEtiqueta(arquivo, "Novo", "aa"));
}

TEST_F(LayoutsEtiqueta, ImportarCopiaASecaoERecusaNomeExistente) {
  Escrever("ini/EtiMer.ini", "[Tipos]\r\nGondola=\r\n[Gondola]\r\ngNumEtiLin=1\r\n");
  Escrever("outro.ini", "[Tipos]\r\nCabide=\r\nGONDOLA=\r\n[Cabide]\r\ngNumEtiLin=3\r\nvmer=1\r\n[GONDOLA]\r\ngNumEtiLin=9\r\n");
  const QString arquivo = QStringLiteral("\\ini\\EtiMer.ini");
  EXPECT_FALSE(ImportarLayoutEtiqueta(arquivo, pasta.Arquivo("outro.ini"), "GONDOLA"));
  EXPECT_EQ(Ler("ini/EtiMer.ini"), "[Tipos]\r\nGondola=\r\n[Gondola]\r\ngNumEtiLin=1\r\n");
  EXPECT_TRUE(ImportarLayoutEtiqueta(arquivo, pasta.Arquivo("outro.ini"), "Cabide"));
  EXPECT_EQ(Ler("ini/EtiMer.ini"),
            "[Tipos]\r\nGondola=\r\nCabide=\r\n[Gondola]\r\ngNumEtiLin=1\r\n[Cabide]\r\ngNumEtiLin=3\r\nvmer=1\r\n");
}

TEST_F(LayoutsEtiqueta, ExcluirMarcaComAsteriscoNoArquivoDoTipo) {
  Escrever("ini/EtiMer.ini", "[Tipos]\r\nGondola=\r\n");
  Escrever("ini/EtiFun.ini", "[Tipos]\r\nCracha=\r\nOutro=\r\n[Cracha]\r\nvFun=1\r\n");
  ExcluirLayoutEtiqueta(ArquivoLayoutsEtiqueta(2), "Cracha");
  EXPECT_EQ(Ler("ini/EtiFun.ini"), "[Tipos]\r\n*Cracha=\r\nOutro=\r\n[*Cracha]\r\nvFun=1\r\n");
  EXPECT_EQ(Ler("ini/EtiMer.ini"), "[Tipos]\r\nGondola=\r\n");
  EXPECT_EQ(NomesLayoutsEtiqueta(ArquivoLayoutsEtiqueta(2)), QStringList{"Outro"});
}

TEST_F(LayoutsEtiqueta, DistanciasConvertidasUmaVez) {
  Escrever("ini/EtiMer.ini", "[Tipos]\r\nA=\r\n*B=\r\n[A]\r\ngDisHor=355\r\ngDisVer=250\r\n[*B]\r\ngDisHor=100\r\n");
  const QString arquivo = QStringLiteral("\\ini\\EtiMer.ini");
  ConverterDistanciasEtiqueta(arquivo);
  const QByteArray convertido =
      "[Tipos]\r\nA=\r\n*B=\r\n[A]\r\ngDisHor=35,5\r\ngDisVer=25,0\r\n[*B]\r\ngDisHor=100\r\n[geral]\r\nAltDisVerHor=ok\r\n";
  EXPECT_EQ(Ler("ini/EtiMer.ini"), convertido);
  ConverterDistanciasEtiqueta(arquivo);
  EXPECT_EQ(Ler("ini/EtiMer.ini"), convertido);
}

}  // namespace
