#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "nfe/model/gerador.h"

namespace {
using T = TnfTipoCampo;

QString Alerta(const char* id, const char* tag, const char* descricao, const QString& msg) {
  return QStringLiteral("TAG: ID:%1/%2(%3) - %4.").arg(QString::fromUtf8(id), QString::fromUtf8(tag),
                                                        QString::fromUtf8(descricao), msg);
}

struct CasoCampoGerador {
  const char* nome;
  T tipo;
  int min, max, ocorrencias;
  TValorCampo valor;
  std::function<void(TGeradorOpcoes&)> opcoes;
  const char* xml;
  const char* mensagem;  // the alert's message, or nullptr for none
  bool parse = true;
};

TEST(GeradorCampo, TabelaDeCasos) {
  const auto nada = [](TGeradorOpcoes&) {};
  const CasoCampoGerador casos[] = {
      {"decimal com duas casas", T::tcDe2, 1, 13, 1, 1234.5, nada, "<v>1234.50</v>", nullptr},
      {"virgula decimal", T::tcDe2, 1, 13, 1, Decimal::DeBruto(12345000),
       [](TGeradorOpcoes& o) { o.DecimalChar = u','; }, "<v>1234,50</v>", nullptr},
      {"suprimir decimais nao aumenta o maximo", T::tcDe2, 1, 1, 1, 12.0,
       [](TGeradorOpcoes& o) { o.SuprimirDecimais = true; }, "<v>12</v>",
       "Tamanho maior que o máximo permitido [12]"},
      {"suprimir decimais so para inteiros", T::tcDe2, 1, 13, 1, 12.5,
       [](TGeradorOpcoes& o) { o.SuprimirDecimais = true; }, "<v>12.50</v>", nullptr},
      {"double pela forma decimal mais curta", T::tcDe2, 1, 13, 1, 2.675, nada, "<v>2.68</v>", nullptr},
      {"metade para longe do zero", T::tcDe2, 1, 13, 1, -2.675, nada, "<v>-2.68</v>", nullptr},
      {"decimal exato", T::tcDe3, 1, 13, 1, Decimal::DeBruto(10005), nada, "<v>1.001</v>", nullptr},
      {"decimal de dez casas", T::tcDe10, 1, 21, 1, 0.1, nada, "<v>0.1000000000</v>", nullptr},
      {"texto como decimal", T::tcDe4, 1, 13, 1, QStringLiteral("3,14159"), nada, "<v>3.1416</v>", nullptr},
      {"transporte ate a parte inteira", T::tcDe2, 1, 13, 1, QStringLiteral("9.995"), nada, "<v>10.00</v>", nullptr},
      {"transporte sobre parte inteira zero", T::tcDe2, 1, 13, 1, QStringLiteral("0.999"), nada, "<v>1.00</v>",
       nullptr},
      {"negativo arredondado a zero perde o sinal", T::tcDe2, 1, 13, 1, QStringLiteral("-0.001"), nada,
       "<v>0.00</v>", nullptr},
      {"zeros a esquerda caem", T::tcDe2, 1, 13, 1, QStringLiteral("0012.5"), nada, "<v>12.50</v>", nullptr},
      {"seis casas completadas com zeros", T::tcDe6, 1, 21, 1, Decimal::DeBruto(12345), nada, "<v>1.234500</v>",
       nullptr},
      {"sem casas arredonda o inteiro", T::tcDe2, 1, 13, 1, Decimal::DeBruto(-125000),
       [](TGeradorOpcoes& o) { o.SuprimirDecimais = true; }, "<v>-12.50</v>", nullptr},
      {"preenchido a esquerda ate o minimo", T::tcDe2, 6, 13, 1, Decimal::DeBruto(15000), nada, "<v>0001.50</v>",
       nullptr},
      {"decimal opcional zero", T::tcDe2, 1, 13, 0, 0.0, nada, "", nullptr},
      {"decimal obrigatorio zero", T::tcDe2, 1, 13, 1, 0.0, nada, "<v>0.00</v>", nullptr},
      {"um caractere abaixo do minimo", T::tcStr, 2, 60, 1, QStringLiteral("A"), nada, "<v>A</v>", nullptr},
      {"tres caracteres abaixo do minimo", T::tcStr, 4, 60, 1, QStringLiteral("ABC"), nada, "<v>ABC</v>",
       "Tamanho menor que o mínimo permitido [ABC]"},
      {"data zero", T::tcDat, 10, 10, 0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), nada, "", nullptr},
      {"data nula", T::tcDat, 10, 10, 0, QDateTime(), nada, "", nullptr},
      {"hora zero", T::tcHor, 8, 8, 0, QDateTime(QDate(2019, 5, 10), QTime(0, 0)), nada, "", nullptr},
      {"data", T::tcDat, 10, 10, 1, QDateTime(QDate(2019, 5, 10), QTime(14, 30)), nada, "<v>2019-05-10</v>",
       nullptr},
      {"data e hora", T::tcDatHor, 19, 19, 1, QDateTime(QDate(2019, 5, 10), QTime(14, 30, 5)), nada,
       "<v>2019-05-10T14:30:05</v>", nullptr},
      {"vencimento", T::tcDatVcto, 10, 10, 1, QDateTime(QDate(2019, 5, 10), QTime()), nada, "<v>10/05/2019</v>",
       nullptr},
      {"hora CFe", T::tcHorCFe, 6, 6, 1, QDateTime(QDate(2019, 5, 10), QTime(9, 5, 7)), nada, "<v>090507</v>",
       nullptr},
      {"inteiro obrigatorio zero", T::tcInt, 3, 3, 1, qint64(0), nada, "<v>000</v>", nullptr},
      {"inteiro opcional zero", T::tcInt, 3, 3, 0, qint64(0), nada, "", nullptr},
      {"inteiro de dez digitos", T::tcInt, 1, 15, 1, qint64(9876543210), nada, "<v>9876543210</v>", nullptr},
      {"texto que nao e inteiro", T::tcInt, 1, 15, 1, QStringLiteral("abc"), nada, "<v>0</v>", nullptr},
      {"obrigatorio vazio", T::tcStr, 1, 60, 1, QString(), nada, "<v/>", "Nenhum valor informado"},
      {"obrigatorio vazio forma longa", T::tcStr, 1, 60, 1, QStringLiteral("  "),
       [](TGeradorOpcoes& o) { o.TagVaziaNoFormatoResumido = false; }, "<v></v>", "Nenhum valor informado"},
      {"opcional vazio", T::tcStr, 1, 60, 0, QString(), nada, "", nullptr},
      {"texto preparado", T::tcStr, 1, 60, 1, QStringLiteral("Ação  &  cia\r\nlinha"), nada,
       "<v>Acao &amp; cia;linha</v>", nullptr},
      {"texto simples com tabulacao no meio", T::tcStr, 1, 60, 1, QStringLiteral("a\tb c"), nada, "<v>a\tb c</v>",
       nullptr},
      {"apostrofo e aspas escapados", T::tcStr, 1, 60, 1, QStringLiteral("d'a \"b\" <c> > d"), nada,
       "<v>d&#39;a &quot;b&quot; &lt;c&gt; &gt; d</v>", nullptr},
      {"texto sem preparo", T::tcStr, 1, 60, 1, QStringLiteral("<a>&</a>"), nada, "<v><a>&</a></v>", nullptr,
       false},
      {"texto original nao aparado", T::tcStrOrig, 1, 60, 1, QStringLiteral(" a "), nada, "<v>a</v>", nullptr},
      {"numero em texto", T::tcNumStr, 3, 3, 1, QStringLiteral("7"), nada, "<v>007</v>", nullptr},
      {"especial com letras", T::tcEsp, 1, 14, 1, QStringLiteral("12a"), nada, "<v>12a</v>", "Conteúdo inválido"},
      {"especial opcional vazio", T::tcEsp, 14, 14, 0, QString(), nada, "", nullptr},
      {"booleano", T::tcBoolStr, 4, 5, 1, false, nada, "<v>false</v>", nullptr},
      {"data e hora CFe", T::tcDatHorCFe, 0, 14, 1, QDateTime(QDate(2019, 5, 10), QTime(1, 2)), nada, "<v></v>",
       nullptr},
  };
  for (const CasoCampoGerador& c : casos) {
    TGerador g;
    c.opcoes(g.Opcoes);
    g.wCampo(c.tipo, QStringLiteral("W01"), QStringLiteral(" v "), c.min, c.max, c.ocorrencias, c.valor,
             QStringLiteral("Valor"), c.parse);
    if (c.xml) {
      EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), c.xml) << c.nome;
    }
    const QStringList esperado =
        c.mensagem ? QStringList{Alerta("W01", "v", "Valor", QString::fromUtf8(c.mensagem))} : QStringList{};
    EXPECT_EQ(g.ListaDeAlertas.join(u'\n').toStdString(), esperado.join(u'\n').toStdString()) << c.nome;
  }
}

TEST(GeradorCampo, TamanhoMaximoEscreveTudo) {
  TGerador g;
  const QString t61 = QString(60, u'x') + u'y';
  g.wCampo(T::tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, QString(60, u'x'),
           QStringLiteral("Razão"));
  EXPECT_TRUE(g.ListaDeAlertas.isEmpty());
  g.ArquivoFormatoXML.clear();
  g.wCampo(T::tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, t61, QStringLiteral("Razão"));
  EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<xNome>") + t61 + QStringLiteral("</xNome>"));
  EXPECT_EQ(g.ListaDeAlertas,
            QStringList{Alerta("C03", "xNome", "Razão", "Tamanho maior que o máximo permitido [" + t61 + "]")});
}

// Indented, an empty required element is written without its attribute,
// as it always was; a valued one keeps it.
TEST(GeradorCampo, AtributoComIdentacao) {
  TGerador g;
  g.Opcoes.IdentarXML = true;
  g.Opcoes.FNivelIdentacao = 1;
  g.wCampo(T::tcStr, QStringLiteral("X"), QStringLiteral("obs"), 1, 60, 1, QStringLiteral("a"), {}, true,
           QStringLiteral("xCampo=\"k\""));
  g.wCampo(T::tcStr, QStringLiteral("X"), QStringLiteral("vazio"), 1, 60, 1, QString(), {}, true,
           QStringLiteral("xCampo=\"k\""));
  g.Opcoes.TagVaziaNoFormatoResumido = false;
  g.wCampo(T::tcStr, QStringLiteral("X"), QStringLiteral("longo"), 1, 60, 1, QString(), {}, true,
           QStringLiteral("xCampo=\"k\""));
  g.Opcoes.IdentarXML = false;
  g.wCampo(T::tcStr, QStringLiteral("X"), QStringLiteral("plano"), 1, 60, 1, QString(), {}, true,
           QStringLiteral("xCampo=\"k\""));
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(),
            "   <obs xCampo=\"k\">a</obs>\r\n   <vazio/>\r\n   <longo></longo>\r\n"
            "<plano xCampo=\"k\"></plano>");
}

TEST(GeradorCampo, AtributoNaTagDeAbertura) {
  TGerador g;
  g.wCampo(T::tcStr, QStringLiteral("X"), QStringLiteral("obs"), 1, 60, 1, QStringLiteral("a"), {}, true,
           QStringLiteral(" xCampo=\"k\" "));
  g.wCampo(T::tcStr, QStringLiteral("X"), QStringLiteral("vazio"), 1, 60, 1, QString(), {}, true,
           QStringLiteral("xCampo=\"k\""));
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), "<obs xCampo=\"k\">a</obs><vazio xCampo=\"k\"/>");
}

TEST(GeradorDocumentos, CnpjOuCpf) {
  struct {
    const char* numero;
    bool obrigatorio, preenche;
    const char* xml;
    int alertas;
  } casos[] = {
      {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", 0},
      {"529.982.247-25", true, true, "<CPF>52998224725</CPF>", 0},
      {"123456797", true, true, "<CPF>00123456797</CPF>", 0},  // filled to 11 digits
      {"", false, false, "", 0},
      {"", true, false, "<CNPJ/>", 0},
      {"", true, true, "<CNPJ>00000000000000</CNPJ>", 1},
      {"", false, true, "", 0},
      {"123456797", true, false, "<CPF>123456797</CPF>", 2},
  };
  for (const auto& c : casos) {
    TGerador g;
    g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QString::fromUtf8(c.numero), c.obrigatorio,
                    c.preenche);
    EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), c.xml) << c.numero;
    EXPECT_EQ(g.ListaDeAlertas.size(), c.alertas) << c.numero << " " << g.ListaDeAlertas.join(u'|').toStdString();
  }
}

TEST(GeradorDocumentos, DozeDigitosSemPreencherDaoDoisAlertas) {
  TGerador g;
  g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("112223330001"), true, false);
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), "<CNPJ>112223330001</CNPJ>");
  EXPECT_EQ(g.ListaDeAlertas, (QStringList{Alerta("C02", "CNPJ", "CNPJ", QStringLiteral("Conteúdo inválido")),
                                           Alerta("C02-C02a", "CNPJ-CPF", "CNPJ/CPF", "Conteúdo inválido")}));
}

TEST(GeradorDocumentos, CnpjECpfPorPais) {
  TGerador g;
  g.wCampoCNPJ(QStringLiteral("E02"), QStringLiteral("11.222.333/0001-81"), 1058, true);
  g.wCampoCNPJ(QStringLiteral("E02"), QStringLiteral("123"), 249, true);
  g.wCampoCPF(QStringLiteral("E03"), QStringLiteral("529.982.247-25"), 1058, true);
  g.wCampoCPF(QStringLiteral("E03"), QString(), 1058, false);
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), "<CNPJ>11222333000181</CNPJ><CNPJ/><CPF>52998224725</CPF>");
  EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join(u'|').toStdString();
  g.wCampoCPF(QStringLiteral("E03"), QStringLiteral("12345678900"), 1058, true);
  EXPECT_EQ(g.ListaDeAlertas, QStringList{Alerta("E03", "CPF", "CPF", QStringLiteral("Conteúdo inválido"))});
}

TEST(GeradorGrupos, IndentacaoComDoisGrupos) {
  TGerador g;
  g.Opcoes.IdentarXML = true;
  g.wGrupo(QStringLiteral("NFe"), QStringLiteral("A01"));
  g.wGrupo(QStringLiteral("infNFe versao=\"4.00\""), QStringLiteral("A02"));
  g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, qint64(35));
  g.wCampo(T::tcStr, QStringLiteral("B03"), QStringLiteral("xVazio"), 1, 2, 1, QString());
  g.wGrupo(QStringLiteral("/infNFe"));
  g.wGrupo(QStringLiteral("/NFe"));
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(),
            "<NFe>\r\n   <infNFe versao=\"4.00\">\r\n      <cUF>35</cUF>\r\n      <xVazio/>\r\n   </infNFe>\r\n"
            "</NFe>\r\n");
  EXPECT_EQ(g.Opcoes.FNivelIdentacao, 0);
}

TEST(GeradorGrupos, CaminhoDasTagsNosAlertas) {
  TGerador g;
  g.Opcoes.FormatoAlerta = QStringLiteral("%MSG% em %TAGNIVEL% (%ID% %TAG% %DESCRICAO%)");
  g.FIgnorarTagNivel = QStringLiteral("|NFe|");
  g.wGrupo(QStringLiteral("NFe xmlns=\"x\""));
  g.wGrupo(QStringLiteral("infNFe"));
  g.wGrupo(QStringLiteral("det nItem=\"1\""));
  g.wGrupo(QStringLiteral("prod"));
  EXPECT_EQ(g.FTagNivel.toStdString(), "<infNFe><det nItem=\"1\"><prod>");
  g.wAlerta(QStringLiteral("I02"), QStringLiteral("cProd"), QStringLiteral("  Código  "), QStringLiteral("Falta"));
  g.wAlerta(QStringLiteral("I02"), QStringLiteral("cProd"), QStringLiteral("x"), QStringLiteral("  "));
  g.wGrupo(QStringLiteral("/prod"));
  EXPECT_EQ(g.FTagNivel.toStdString(), "<infNFe><det nItem=\"1\">");
  g.wGrupo(QStringLiteral("/det"));
  EXPECT_EQ(g.FTagNivel.toStdString(), "<infNFe>");
  g.wGrupo(QStringLiteral("/infNFe"));
  g.wGrupo(QStringLiteral("/NFe"));
  EXPECT_EQ(g.FTagNivel.toStdString(), "");
  EXPECT_EQ(g.ListaDeAlertas,
            QStringList{QStringLiteral("Falta em <infNFe><det nItem=\"1\"><prod> (I02 cProd Código)")});
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(),
            "<NFe xmlns=\"x\"><infNFe><det nItem=\"1\"><prod></prod></det></infNFe></NFe>");
}

// Groups with attributes leave the path when they close, and self-closing
// ones never enter it: a document regenerated many times by one writer
// (the path is not reset between texts) keeps a path of its open groups.
TEST(GeradorGrupos, CaminhoSemGruposJaFechados) {
  TGerador g;
  for (int vez = 0; vez < 3; ++vez) {
    g.wGrupo(QStringLiteral("infNFe"));
    g.wGrupo(QStringLiteral("/infNFe"));
    g.wGrupo(QStringLiteral("Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\""));
    g.wGrupo(QStringLiteral("SignedInfo"));
    g.wGrupo(QStringLiteral("CanonicalizationMethod Algorithm=\"c14n\" /"));
    g.wGrupo(QStringLiteral("Reference URI=\"#NFe1\""));
    EXPECT_EQ(g.FTagNivel.toStdString(),
              "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#NFe1\">");
    g.wGrupo(QStringLiteral("/Reference"));
    g.wGrupo(QStringLiteral("/SignedInfo"));
    g.wGrupo(QStringLiteral("/Signature"));
    EXPECT_EQ(g.FTagNivel.toStdString(), "") << vez;
  }
  // A name that only begins another group's name is not that group.
  g.wGrupo(QStringLiteral("infAdic"));
  g.wGrupo(QStringLiteral("inf"));
  g.wGrupo(QStringLiteral("/inf"));
  EXPECT_EQ(g.FTagNivel.toStdString(), "<infAdic>");
}

TEST(GeradorGrupos, SomenteValidarNaoEscreve) {
  TGerador g;
  g.Opcoes.SomenteValidar = true;
  g.wGrupo(QStringLiteral("emit"));
  g.wCampo(T::tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, QString(), QStringLiteral("Razão"));
  g.wCampo(T::tcStr, QStringLiteral("C04"), QStringLiteral("xFant"), 2, 60, 1, QStringLiteral("Loja"));
  g.wGrupo(QStringLiteral("/emit"));
  EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
  EXPECT_EQ(g.ListaDeAlertas,
            QStringList{QStringLiteral("TAG:<emit> ID:C03/xNome(Razão) - Nenhum valor informado.")});
}

TEST(GeradorGrupos, PrefixoTextoEIdentacaoIgnorada) {
  TGerador g;
  g.Prefixo = QStringLiteral("ns2:");
  g.wGrupoNFSe(QStringLiteral("Rps"));
  g.wCampoNFSe(T::tcStr, QStringLiteral("1"), QStringLiteral("Numero"), 1, 9, 1, QStringLiteral("7"));
  g.wTexto(QStringLiteral("<cru a='1'>&</cru>"));
  g.wGrupoNFSe(QStringLiteral("/Rps"));
  EXPECT_EQ(g.ArquivoFormatoXML.toStdString(), "<ns2:Rps><ns2:Numero>7</ns2:Numero><cru a='1'>&</cru></ns2:Rps>");
  // A tag of the list lowers the level once more, opening or closing alike.
  TGerador s;
  s.FIgnorarTagIdentacao = QStringLiteral("||Transform|");
  s.wGrupo(QStringLiteral("SignedInfo"));
  EXPECT_EQ(s.Opcoes.FNivelIdentacao, 1);
  s.wGrupo(QStringLiteral("Transform Algorithm=\"a\" /"));
  EXPECT_EQ(s.Opcoes.FNivelIdentacao, 1);
  s.wGrupo(QStringLiteral("/SignedInfo"));
  EXPECT_EQ(s.Opcoes.FNivelIdentacao, 0);
}

TEST(GeradorTxt, LayoutDeTresLinhas) {
  TGerador g;
  g.LayoutArquivoTXT = {QStringLiteral("<A01>NOTA FISCAL|VERSAO¨|ID¨"),
                        QStringLiteral("<B01>IDE|CUF¨|CNF¨|NATOP¨|^ID^"), QStringLiteral("<C01>EMIT|XNOME¨|CNPJ¨")};
  g.wGrupo(QStringLiteral("infNFe versao=\"4.00\""), QStringLiteral("a01"));
  g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
  g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, qint64(35));
  g.wCampo(T::tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QStringLiteral("Venda"));
  g.wGrupo(QStringLiteral("/ide"));
  g.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));  // no field: its record is dropped
  g.wGrupo(QStringLiteral("/emit"));
  g.wGrupo(QStringLiteral("/infNFe"));
  EXPECT_EQ(g.ArquivoFormatoTXT.toStdString(),
            "<A01>NOTA FISCAL|4.00|ID¨\r<B01>IDE|35|CNF¨|Venda|^ID^\r<C01>EMIT|XNOME¨|CNPJ¨\r");
  g.gtAjustarRegistros(QStringLiteral("NFe123"));
  EXPECT_EQ(g.ArquivoFormatoTXT.toStdString(), "NOTA FISCAL|4.00|\r\nIDe|35||Venda|NFe123\r\n");
}

TEST(GeradorTxt, SemLayoutSoGuardaONivel) {
  TGerador g;
  g.wGrupo(QStringLiteral("ide"), QStringLiteral("b01"));
  g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, qint64(35));
  g.gtAjustarRegistros(QStringLiteral("x"));
  EXPECT_EQ(g.IDNivel.toStdString(), "B01");
  EXPECT_TRUE(g.ArquivoFormatoTXT.isEmpty());
}

TEST(GeradorArquivo, SalvarXmlOuTxt) {
  QTemporaryDir dir;
  TGerador g;
  g.ArquivoFormatoXML = QStringLiteral("<a>ç</a>");
  g.ArquivoFormatoTXT = QStringLiteral("A|1|");
  ASSERT_TRUE(g.SalvarArquivo(dir.filePath(QStringLiteral("x.xml")), TnfFormatoGravacao::fgXML));
  ASSERT_TRUE(g.SalvarArquivo(dir.filePath(QStringLiteral("x.txt")), TnfFormatoGravacao::fgTXT));
  QFile xml(dir.filePath(QStringLiteral("x.xml")));
  QFile txt(dir.filePath(QStringLiteral("x.txt")));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly) && txt.open(QIODevice::ReadOnly));
  EXPECT_EQ(xml.readAll(), QByteArray("<a>\xC3\xA7</a>\r\n"));
  EXPECT_EQ(txt.readAll(), QByteArray("A|1|\r\n"));
  EXPECT_FALSE(g.SalvarArquivo(dir.filePath(QStringLiteral("falta/x.xml"))));
}
}  // namespace
