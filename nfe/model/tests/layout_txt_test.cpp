#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "nfe/model/gerador.h"
#include "nfe/model/layout_txt.h"
#include "testsupport/pasta_teste.h"

namespace {
using T = TnfTipoCampo;

QStringList LinhasLayoutTxtTeste(const QString& versao) {
  return ObterLayoutTXT(versao).split(u'\n', Qt::SkipEmptyParts);
}

QString GoldenLayoutTxt(const char* nome) {
  QFile f(PastaTeste::Fontes() + QStringLiteral("/nfe/model/tests/dados/") + QString::fromUtf8(nome));
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(sem arquivo %1)").arg(QString::fromUtf8(nome));
  return QString::fromUtf8(f.readAll());
}

// A writer holding the layout of a version, as the document writer loads it.
TGerador GeradorComLayoutTxt(const QString& versao) {
  TGerador g;
  g.LayoutArquivoTXT = LinhasLayoutTxtTeste(versao);
  return g;
}

// The record codes of the lines the writer holds (before the final
// adjustment): what follows the key, up to the first "|".
QStringList RegistrosCopiadosTxt(const TGerador& g) {
  QStringList r;
  for (const QString& linha : g.ArquivoFormatoTXT.split(u'\r', Qt::SkipEmptyParts))
    r.append(linha.mid(linha.indexOf(u'>') + 1).trimmed().section(u'|', 0, 0));
  return r;
}

struct CasoVersaoLayoutTxt {
  const char* versao;
  qsizetype linhas;
  const char* primeira;  // the first line, blanks after the key collapsed
  const char* segunda;
};

TEST(LayoutTxt, LinhasPorVersao) {
  const CasoVersaoLayoutTxt casos[] = {
      {"4.00", 122, "<B> NOTA FISCAL|1", "<B01> A|4.00|^ID^"},
      {"3.10", 118, "<B> NOTA FISCAL|1", "<B01> A|3.10|^ID^"},
      {"2.00", 105, "<B01> NOTA FISCAL|1", "<B01> A|2.00|^ID^"},
      {"1.10", 87, "<B01> NOTA FISCAL|1", "<B01> A|1.10|^ID^"},
      {"4.0", 0, nullptr, nullptr},
      {"", 0, nullptr, nullptr},
      {"4.00 ", 0, nullptr, nullptr},
      {"3.00", 0, nullptr, nullptr},
  };
  for (const CasoVersaoLayoutTxt& c : casos) {
    SCOPED_TRACE(c.versao);
    const QString texto = ObterLayoutTXT(QString::fromUtf8(c.versao));
    EXPECT_EQ(texto.count(u'\n'), c.linhas);
    if (c.linhas == 0) {
      EXPECT_TRUE(texto.isEmpty());
      continue;
    }
    EXPECT_TRUE(texto.endsWith(u'\n'));
    const QStringList linhas = texto.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), c.linhas);
    const QRegularExpression brancos(QStringLiteral(" +"));
    EXPECT_EQ(QString(linhas[0]).replace(brancos, QStringLiteral(" ")).toStdString(), c.primeira);
    EXPECT_EQ(QString(linhas[1]).replace(brancos, QStringLiteral(" ")).toStdString(), c.segunda);
  }
}

// Every line is "<KEY>", blanks, the record code and its field templates,
// all upper case; a slip in a table (a missing blank between two names, a
// stray comma) breaks the pattern.
TEST(LayoutTxt, LinhasSeguemOModelo) {
  const QRegularExpression modelo(
      QStringLiteral("^<[A-Z0-9]+> +(NOTA FISCAL\\|1|A\\|\\d\\.\\d\\d\\|\\^ID\\^|[A-Z0-9]+(\\|[A-Z0-9]+¨)*)$"));
  for (const char* versao : {"4.00", "3.10", "2.00", "1.10"}) {
    for (const QString& linha : LinhasLayoutTxtTeste(QString::fromUtf8(versao)))
      EXPECT_TRUE(modelo.match(linha).hasMatch()) << versao << ": " << linha.toStdString();
  }
}

TEST(LayoutTxt, LinhaDoCpfDoEmitente) {
  const QStringList linhas = LinhasLayoutTxtTeste(QStringLiteral("4.00"));
  const QStringList c02a = linhas.filter(QRegularExpression(QStringLiteral("^<C01> +C02A\\|")));
  ASSERT_EQ(c02a.size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^<C01> +C02A\\|CPF¨$")).match(c02a[0]).hasMatch())
      << c02a[0].toStdString();
}

TEST(LayoutTxt, AdicionarLinhaSoMaiusculasDeAaZ) {
  QString layout = QStringLiteral("<A> X\n");
  AdicionarLinhaLayoutTXT(layout, QStringLiteral("<i05a>  i05a|nVE¨|xção¨"));
  EXPECT_EQ(layout, QStringLiteral("<A> X\n<I05A>  I05A|NVE¨|XçãO¨\n"));
}

struct CasoLinhaLayoutTxt {
  const char* versao;
  const char* chave;
  const char* resto;  // the line after the key and its blanks
};

// Records whose fields differ between versions: a table copied into the
// wrong version, or a row shifted, shows here.
TEST(LayoutTxt, RegistrosDiferentesEntreVersoes) {
  const CasoLinhaLayoutTxt casos[] = {
      {"4.00", "O07", "O10|VBC¨|PIPI¨|VIPI¨"},
      {"2.00", "O07", "O10|VBC¨|PIPI¨"},
      {"4.00", "R01", "R02|VBC¨|PPIS¨|VPIS¨"},
      {"3.10", "R01", "R02|VBC¨|PPIS¨"},
      {"4.00", "YA", "YA|INDPAG¨|TPAG¨|VPAG¨|CARD¨|CNPJ¨|TBAND¨|CAUT¨"},
      {"3.10", "YA", "YA|TPAG¨|VPAG¨|CARD¨|CNPJ¨|TBAND¨|CAUT¨"},
      {"3.10", "W04e", "W04E|VICMSUFDEST¨"},
      {"2.00", "X03", "X03|XNOME¨|IE¨|XENDER¨|UF¨|XMUN¨"},
      {"3.10", "X03", "X03|XNOME¨|IE¨|XENDER¨|XMUN¨|UF¨"},
      {"2.00", "B20i", "B20I|REFCTE¨"},
      {"1.10", "F01", "F|CNPJ¨|XLGR¨|NRO¨|XCPL¨|XBAIRRO¨|CMUN¨|XMUN¨|UF¨"},
      {"1.10", "ZA01", "ZA|UFEMBARQ¨|XLOCEMBARQ¨"},
      {"4.00", "ZD07", "ZD07|IDCSRT¨|HASHCSRT¨"},
      {"4.00", "W02",
       "W02|VBC¨|VICMS¨|VICMSDESON¨|VFCP¨|VFCPUFDEST¨|VICMSUFDEST¨|VICMSUFREMET¨|VBCST¨|VST¨|VFCPST¨|VFCPSTRET¨|"
       "VPROD¨|VFRETE¨|VSEG¨|VDESC¨|VII¨|VIPI¨|VIPIDEVOL¨|VPIS¨|VCOFINS¨|VOUTRO¨|VNF¨|VTOTTRIB¨"},
  };
  for (const CasoLinhaLayoutTxt& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.resto);
    const QString inicio = u'<' + QString::fromUtf8(c.chave).toUpper() + u'>';
    const QString resto = QString::fromUtf8(c.resto);
    const QString registro = resto.section(u'|', 0, 0) + u'|';
    bool achou = false;
    for (const QString& linha : LinhasLayoutTxtTeste(QString::fromUtf8(c.versao))) {
      const QString depois = linha.mid(linha.indexOf(u'>') + 1).trimmed();
      if (!linha.startsWith(inicio) || !(depois + u'|').startsWith(registro)) continue;
      EXPECT_EQ(depois.toStdString(), resto.toStdString());
      achou = true;
    }
    EXPECT_TRUE(achou);
  }
}

struct CasoChaveLayoutTxt {
  const char* versao;
  const char* chave;
  QStringList registros;  // the records its opening copies, in layout order
};

TEST(LayoutTxt, RegistrosTrazidosPelaChave) {
  const CasoChaveLayoutTxt casos[] = {
      {"4.00", "O07", {"O07", "O10", "O11"}},
      {"4.00", "o07", {"O07", "O10", "O11"}},
      {"4.00", "B01", {"A", "B"}},
      {"4.00", "B", {"NOTA FISCAL"}},
      {"2.00", "B01", {"NOTA FISCAL", "A", "B"}},
      {"1.10", "B01", {"NOTA FISCAL", "A", "B"}},
      {"3.10", "X26", {"X26", "X33"}},
      {"3.10", "X33", {}},
      {"2.00", "X26", {"X26"}},
      {"2.00", "X33", {"X33"}},
      {"4.00", "G01", {"G", "G02", "G02A", "G02B", "GA02", "GA03"}},
      {"4.00", "W01", {"W"}},
      // Keys the layout does not hold bring nothing (the payment group is
      // YA in the layout).
      {"4.00", "YA01", {}},
      {"4.00", "A01", {}},
  };
  for (const CasoChaveLayoutTxt& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.chave);
    TGerador g = GeradorComLayoutTxt(QString::fromUtf8(c.versao));
    g.wGrupo(QStringLiteral("g"), QString::fromUtf8(c.chave));
    EXPECT_EQ(RegistrosCopiadosTxt(g), c.registros);
  }
}

// The fixed first line stays in the TXT of 1.10 and 2.00 documents, whose
// key is that of ide; in 3.10 and 4.00 its key B is never opened.
TEST(LayoutTxt, LinhaNotaFiscalPorVersao) {
  const struct {
    const char* versao;
    const char* txt;
  } casos[] = {
      {"4.00", "A|4.00|NFe1\r\nB|35\r\n"},
      {"3.10", "A|3.10|NFe1\r\nB|35\r\n"},
      {"2.00", "NOTA FISCAL|1\r\nA|2.00|NFe1\r\nB|35\r\n"},
      {"1.10", "NOTA FISCAL|1\r\nA|1.10|NFe1\r\nB|35\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    TGerador g = GeradorComLayoutTxt(QString::fromUtf8(c.versao));
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, qint64(35));
    g.wGrupo(QStringLiteral("/ide"));
    g.gtAjustarRegistros(QStringLiteral("NFe1"));
    // Only cUF was written: every other template of B became a bare "|".
    QString txt = g.ArquivoFormatoTXT;
    txt.replace(QRegularExpression(QStringLiteral("\\|+\r\n")), QStringLiteral("\r\n"));
    EXPECT_EQ(txt.toStdString(), c.txt);
  }
}

// A 4.00 item-less fragment written by hand as the document writer would:
// the emitter with a CPF (record C02a), two IPI groups (one by rate, one by
// unit) whose unused records must not appear nor take the other item's
// values, the totals with their field-less record W, and the Id put in A.
TEST(LayoutTxt, GeradorPreencheRegistros400) {
  TGerador g = GeradorComLayoutTxt(QStringLiteral("4.00"));
  g.FIgnorarTagNivel = QStringLiteral("|infNFe versao|");
  g.wGrupo(QStringLiteral("infNFe versao=\"4.00\" Id=\"NFe35191200000000000191550010000000011000000010\""),
           QStringLiteral("A01"));
  g.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
  g.wCampo(T::tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, qint64(35));
  g.wCampo(T::tcInt, QStringLiteral("B03"), QStringLiteral("cNF"), 8, 8, 1, qint64(1));
  g.wCampo(T::tcStr, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QStringLiteral("Venda"));
  g.wCampo(T::tcInt, QStringLiteral("B06"), QStringLiteral("mod"), 2, 2, 1, qint64(55));
  g.wGrupo(QStringLiteral("/ide"));
  g.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
  g.wCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("123.456.789-09"), true, true);
  g.wCampo(T::tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, QStringLiteral("Ana & Filhos"));
  g.wCampo(T::tcStr, QStringLiteral("C17"), QStringLiteral("IE"), 0, 14, 1, QStringLiteral("ISENTO"));
  g.wCampo(T::tcStr, QStringLiteral("C21"), QStringLiteral("CRT"), 1, 1, 1, QStringLiteral("1"));
  g.wGrupo(QStringLiteral("/emit"));
  const auto ipi = [&g](bool porAliquota, const char* vIPI) {
    g.wGrupo(QStringLiteral("IPI"), QStringLiteral("O01"));
    g.wCampo(T::tcStr, QStringLiteral("O06"), QStringLiteral("cEnq"), 1, 3, 1, QStringLiteral("999"));
    g.wGrupo(QStringLiteral("IPITrib"), QStringLiteral("O07"));
    g.wCampo(T::tcStr, QStringLiteral("O09"), QStringLiteral("CST"), 2, 2, 1, QStringLiteral("50"));
    if (porAliquota) {
      g.wCampo(T::tcDe2, QStringLiteral("O10"), QStringLiteral("vBC"), 1, 15, 1, 100.0);
      g.wCampo(T::tcDe4, QStringLiteral("O13"), QStringLiteral("pIPI"), 1, 7, 1, 10.0);
    } else {
      g.wCampo(T::tcDe4, QStringLiteral("O11"), QStringLiteral("qUnid"), 1, 16, 1, 2.0);
      g.wCampo(T::tcDe4, QStringLiteral("O12"), QStringLiteral("vUnid"), 1, 15, 1, 2.5);
    }
    g.wCampo(T::tcDe2, QStringLiteral("O14"), QStringLiteral("vIPI"), 1, 15, 1, QString::fromUtf8(vIPI));
    g.wGrupo(QStringLiteral("/IPITrib"));
    g.wGrupo(QStringLiteral("/IPI"));
  };
  ipi(true, "10");
  ipi(false, "5");
  g.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
  g.wGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
  g.wCampo(T::tcDe2, QStringLiteral("W03"), QStringLiteral("vBC"), 1, 15, 1, 0.0);
  g.wCampo(T::tcDe2, QStringLiteral("W16"), QStringLiteral("vNF"), 1, 15, 1, 115.0);
  g.wGrupo(QStringLiteral("/ICMSTot"));
  g.wGrupo(QStringLiteral("/total"));
  g.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
  g.wCampo(T::tcStr, QStringLiteral("Z03"), QStringLiteral("infCpl"), 1, 5000, 0, QStringLiteral("Obs  final"));
  g.wGrupo(QStringLiteral("/infAdic"));
  g.wGrupo(QStringLiteral("/infNFe"));
  g.gtAjustarRegistros(QStringLiteral("NFe35191200000000000191550010000000011000000010"));
  EXPECT_EQ(g.ArquivoFormatoTXT.toStdString(), GoldenLayoutTxt("txt_registros_400.txt").toStdString());
}
}  // namespace
