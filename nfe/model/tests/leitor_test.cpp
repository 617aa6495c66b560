#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "foundation/erros.h"
#include "nfe/model/leitor.h"

namespace {
using T = TnfTipoCampo;

const QString DocumentoLeitor = QStringLiteral(
    "<?xml version=\"1.0\"?><nfeProc versao=\"3.10\"><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
    "<infNFe versao=\"4.00\" Id=\"NFe3519\"><ide><cUF>35</cUF><dhEmi>2019-05-10T14:30:00-03:00</dhEmi></ide>"
    "<emit><CNPJ>11222333000181</CNPJ><xNome>Loja &amp; Cia</xNome></emit>"
    "<det nItem=\"1\"><prod><xProd>Caneta</xProd></prod></det>\r\n  "
    "<det nItem=\"2\"><prod><xProd>L&#xE1;pis</xProd></prod></det>"
    "<total><ICMSTot><vBC>10.50</vBC></ICMSTot></total></infNFe></NFe></nfeProc>");

QString Texto(const TValorCampo& v) { return ValorCampoParaTexto(v); }

TEST(Leitor, ExtraiNiveisEItens) {
  TLeitor l;
  l.Arquivo = DocumentoLeitor;
  const QString inf = l.rExtrai(1, QStringLiteral(" infNFe "));
  EXPECT_TRUE(inf.startsWith(u"<infNFe versao=\"4.00\" Id=\"NFe3519\">"));
  EXPECT_TRUE(inf.endsWith(u"</infNFe>"));
  EXPECT_EQ(l.Grupo, inf);
  QStringList produtos;
  for (int item = 1; !l.rExtrai(2, QStringLiteral("det"), {}, item).isEmpty(); ++item) {
    l.rExtrai(3, QStringLiteral("prod"));
    produtos << Texto(l.rCampo(T::tcStr, QStringLiteral("xProd")));
  }
  EXPECT_EQ(produtos, (QStringList{QStringLiteral("Caneta"), QStringLiteral("Lápis")}));
  // Item 3 of two: empty, Grupo empty, the level keeps item 2.
  l.rExtrai(2, QStringLiteral("det"), {}, 2);
  EXPECT_EQ(l.rExtrai(2, QStringLiteral("det"), {}, 3).toStdString(), "");
  EXPECT_TRUE(l.Grupo.isEmpty());
  EXPECT_TRUE(l.Nivel(2).startsWith(u"<det nItem=\"2\">"));
  // A level walks down from the one above it.
  EXPECT_EQ(l.rExtrai(2, QStringLiteral("ide")).toStdString(),
            "<ide><cUF>35</cUF><dhEmi>2019-05-10T14:30:00-03:00</dhEmi></ide>");
  EXPECT_EQ(Texto(l.rCampo(T::tcInt, QStringLiteral("cUF"))).toStdString(), "35");
  EXPECT_EQ(ValorCampoParaDataHora(l.rCampo(T::tcDatHor, QStringLiteral("dhEmi"))),
            QDateTime(QDate(2019, 5, 10), QTime(14, 30)));
  EXPECT_EQ(l.rExtrai(0, QStringLiteral("ide")).toStdString(), "");
  EXPECT_EQ(l.rExtrai(11, QStringLiteral("ide")).toStdString(), "");
}

TEST(Leitor, CampoPorNomeExato) {
  struct {
    const char* grupo;
    const char* esperado;
  } casos[] = {{"<emit><xNome>Loja &amp; Cia</xNome></emit>", "Loja & Cia"},
               {"<emit><XNOME> Loja </XNOME></emit>", "Loja"},
               {"<emit><ns:xNome>Loja</ns:xNome></emit>", ""},
               {"<emit><xNome a=\"1\">Loja</xNome></emit>", ""},
               {"<emit><xNome>Loja</emit>", ""},
               {"<emit></xNome><xNome>Loja</xNome></emit>", "Loja"}};
  TLeitor l;
  for (const auto& c : casos) {
    l.Grupo = QString::fromUtf8(c.grupo);
    EXPECT_EQ(Texto(l.rCampo(T::tcStr, QStringLiteral("xNome"))).toStdString(), c.esperado) << c.grupo;
  }
}

TEST(Leitor, TagDeParada) {
  TLeitor l;
  l.Grupo = QStringLiteral("<total><ICMSTot><vBC>10.50</vBC></ICMSTot></total>");
  EXPECT_EQ(ValorCampoParaDouble(l.rCampo(T::tcDe2, QStringLiteral("vBC"), QStringLiteral("ICMSTot"))), 0.0);
  EXPECT_EQ(ValorCampoParaDouble(l.rCampo(T::tcDe2, QStringLiteral("vBC"))), 10.5);
  l.Grupo = QStringLiteral("<x><vBC>5</vBC><ICMSTot><vBC>10</vBC></ICMSTot></x>");
  EXPECT_EQ(ValorCampoParaDouble(l.rCampo(T::tcDe2, QStringLiteral("vBC"), QStringLiteral("icmstot"))), 5.0);
  EXPECT_EQ(ValorCampoParaDouble(l.rCampo(T::tcDe2, QStringLiteral("vBC"), QStringLiteral("ausente"))), 5.0);
}

TEST(Leitor, ConversoesPorTipo) {
  struct {
    T tipo;
    const char* bruto;
    TValorCampo esperado;
  } casos[] = {
      {T::tcStr, "", QString()},
      {T::tcEsp, "a&amp;b", QStringLiteral("a&amp;b")},
      {T::tcInt, "-5", qint64(5)},
      {T::tcInt, "1.50", qint64(150)},
      {T::tcInt, "", qint64(0)},
      {T::tcInt, "abc", qint64(0)},
      {T::tcDe2, "10.50", 10.5},
      {T::tcDe2, "10,50", 10.5},
      {T::tcDe2, "1.234,56", 0.0},
      {T::tcDe4, "abc", 0.0},
      {T::tcDe2, "", 0.0},
      {T::tcDat, "2019-05-10", QDateTime(QDate(2019, 5, 10), QTime(0, 0))},
      {T::tcDatHor, "2019-05-10T14:30:00-03:00", QDateTime(QDate(2019, 5, 10), QTime(14, 30))},
      {T::tcDatHor, "", QDateTime()},
      {T::tcHor, "14:30:15", QDateTime(QDate(1899, 12, 30), QTime(14, 30, 15))},
      {T::tcDatCFe, "20190510", QDateTime(QDate(2019, 5, 10), QTime(0, 0))},
      {T::tcHorCFe, "143015", QDateTime(QDate(1899, 12, 30), QTime(14, 30, 15))},
      {T::tcDatVcto, "10/05/2019", QDateTime(QDate(2019, 5, 10), QTime(0, 0))},
      {T::tcDatHorCFe, "20190510143015", QDateTime(QDate(2019, 5, 10), QTime(14, 30, 15))},
      {T::tcBoolStr, "", qint64(0)},
  };
  TLeitor l;
  for (const auto& c : casos) {
    l.Grupo = QStringLiteral("<g><v>") + QString::fromUtf8(c.bruto) + QStringLiteral("</v></g>");
    EXPECT_EQ(l.rCampo(c.tipo, QStringLiteral("v")), c.esperado) << c.bruto;
  }
}

TEST(Leitor, ConversoesQueFalham) {
  TLeitor l;
  for (const char* bruto : {"2019-13-01", "2019-02-30", "2019-0a-10", "2019-05"}) {
    l.Grupo = QStringLiteral("<g><v>") + QString::fromUtf8(bruto) + QStringLiteral("</v></g>");
    EXPECT_THROW(l.rCampo(T::tcDat, QStringLiteral("v")), EConvertError) << bruto;
  }
  l.Grupo = QStringLiteral("<g><h>14:61:00</h><n>99999999999999999999999</n><b>true</b></g>");
  EXPECT_THROW(l.rCampo(T::tcHor, QStringLiteral("h")), EConvertError);
  EXPECT_THROW(l.rCampo(T::tcInt, QStringLiteral("n")), EConvertError);
  for (T tipo : {T::tcBoolStr, T::tcStrOrig, T::tcNumStr}) {
    try {
      l.rCampo(tipo, QStringLiteral("b"));
      ADD_FAILURE();
    } catch (const tMeuErro& e) {
      EXPECT_EQ(e.Mensagem().toStdString(), "Tag <B> com conteúdo inválido. true");
    }
  }
}

TEST(Leitor, CnpjOuCpfEAtributos) {
  TLeitor l;
  struct {
    const char* grupo;
    const char* esperado;
  } casos[] = {{"<dest><CNPJ>11222333000181</CNPJ><CPF>1</CPF></dest>", "11222333000181"},
               {"<dest><CNPJ> </CNPJ><CPF>52998224725</CPF></dest>", "52998224725"},
               {"<dest><CPF>52998224725</CPF></dest>", "52998224725"}};
  for (const auto& c : casos) {
    l.Grupo = QString::fromUtf8(c.grupo);
    EXPECT_EQ(l.rCampoCNPJCPF().toStdString(), c.esperado);
  }
  l.Grupo = QStringLiteral("<nfeProc versao=\"3.10\"><NFe><infNFe Id=\"NFe1\" versao=\"4.00\"></infNFe>");
  EXPECT_EQ(l.rAtributo(QStringLiteral("versao"), QStringLiteral("infNFe")).toStdString(), "4.00");
  EXPECT_EQ(l.rAtributo(QStringLiteral("versao")).toStdString(), "3.10");
  EXPECT_EQ(l.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe")).toStdString(), "NFe1");
  EXPECT_EQ(l.rAtributo(QStringLiteral("ausente")).toStdString(), "");
  EXPECT_EQ(l.rAtributo(QStringLiteral("versao"), QStringLiteral("ausente")).toStdString(), "3.10");
  EXPECT_EQ(l.rAtributo(QString()).toStdString(), "");
  l.Grupo = QStringLiteral("<infNFe versao = ' 4.00' Id=\"a &amp; b\">");
  EXPECT_EQ(l.rAtributo(QStringLiteral("versao")).toStdString(), "4.00");
  EXPECT_EQ(l.rAtributo(QStringLiteral("Id")).toStdString(), "a & b");
  l.Grupo = QStringLiteral("<infNFe versao=\"4.00");
  EXPECT_EQ(l.rAtributo(QStringLiteral("versao")).toStdString(), "");
}

TEST(Leitor, PosLast) {
  EXPECT_EQ(TLeitor::PosLast(QStringLiteral("aa"), QStringLiteral("aaaa")), 3);
  EXPECT_EQ(TLeitor::PosLast(QStringLiteral("b"), QStringLiteral("abab")), 4);
  EXPECT_EQ(TLeitor::PosLast(QStringLiteral("x"), QStringLiteral("aaaa")), 0);
  EXPECT_EQ(TLeitor::PosLast(QString(), QStringLiteral("aaaa")), 0);
}

TEST(Leitor, CarregarArquivoOuFluxo) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("nota.xml")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\xEF\xBB\xBF<a>\n<b>\xC3\xA7</b>\r\n</a>\n");
  f.close();
  TLeitor l;
  EXPECT_TRUE(l.CarregarArquivo(f.fileName()));
  EXPECT_EQ(l.Arquivo.toStdString(), "<a>\r\n<b>ç</b>\r\n</a>");
  EXPECT_THROW(l.CarregarArquivo(dir.filePath(QStringLiteral("falta.xml"))), EArquivo);
  QByteArray dados("<x>1</x>");
  QBuffer buffer(&dados);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  EXPECT_TRUE(l.CarregarArquivo(buffer));
  EXPECT_EQ(l.Arquivo.toStdString(), "<x>1</x>");
}

// Every read over a text that ends anywhere, and over garbage made of the
// characters the searches look for, must end and stay inside the text.
void LerTudoLeitor(TLeitor& l, const QString& texto) {
  l.Arquivo = texto;
  for (const char* tag : {"infNFe", "det", "prod", "x", "a"}) {
    for (int nivel = 1; nivel <= 3; ++nivel)
      for (int item = 0; item <= 3; ++item) l.rExtrai(nivel, QString::fromLatin1(tag), {}, item);
    l.Grupo = texto;
    try {
      l.rCampo(T::tcStr, QString::fromLatin1(tag), QStringLiteral("prod"));
      l.rCampo(T::tcDe2, QString::fromLatin1(tag));
      l.rCampo(T::tcDatHor, QString::fromLatin1(tag));
    } catch (const EConvertError&) {
    }
    try {
      l.rAtributo(QStringLiteral("nItem"), QString::fromLatin1(tag));
      l.rAtributo(QStringLiteral("versao="), QString::fromLatin1(tag));
    } catch (const EConvertError&) {  // a malformed "&#x" entity
    }
  }
}

TEST(Leitor, TextoTruncadoOuLixo) {
  TLeitor l;
  for (qsizetype n = 0; n <= DocumentoLeitor.size(); ++n) LerTudoLeitor(l, DocumentoLeitor.left(n));
  std::mt19937 sorteio(45);
  const QString alfabeto = QStringLiteral("<>/ :=\"'adetinfNFx&#;1");
  for (int i = 0; i < 2000; ++i) {
    QString lixo;
    const int tamanho = static_cast<int>(sorteio() % 40);
    for (int k = 0; k < tamanho; ++k) lixo += alfabeto[sorteio() % alfabeto.size()];
    LerTudoLeitor(l, lixo);
  }
  SUCCEED();
}
}  // namespace
