// The guards of a note's header as one table: status, model and printed flag
// against editing, posting a signed document and deleting; the posting
// checks of dates, model and nature.
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "invoicing/form/guardas_nota.h"

namespace {

// What a guard answers, as one short text: "-" passes, "?" asks, "aviso N"
// warns of a cancelled/denied note, "cancelar" turns into a cancellation,
// otherwise the heading.
QString ResumoGuarda(const std::optional<RecusaNota>& r) {
  if (!r) return QStringLiteral("-");
  switch (r->tipo) {
    case RecusaNota::Tipo::Pergunta: return QStringLiteral("?");
    case RecusaNota::Tipo::AvisoNfe: return QStringLiteral("aviso %1").arg(r->sitNfe);
    case RecusaNota::Tipo::Cancelamento: return QStringLiteral("cancelar");
    default: return r->titulo;
  }
}

struct CasoGuarda {
  int sit;
  const char* mod;
  int imp;
  const char* edicao;
  const char* exclusao;
  const char* assinado;   // a post changing RazSoc
};

TEST(GuardasNota, MatrizDeSituacaoModeloEImpressao) {
  const CasoGuarda casos[] = {
      {-1, "55", 0, "-", "-", "-"},
      {-1, "55", 1, "?", "Não pode Alterar", "-"},
      {0, "65", 0, "-", "-", "-"},
      {1, "55", 0, "Não pode alterar", "Não pode excluir", "-"},
      {1, "01", 1, "?", "Não pode excluir", "-"},
      {2, "1A", 0, "-", "-", "-"},
      {3, "55", 0, "Nota Fiscal Eletrônica Autorizada", "cancelar", "Nota Fiscal Eletrônica Autorizada"},
      {3, "55", 1, "Nota Fiscal Eletrônica Autorizada", "cancelar", "Nota Fiscal Eletrônica Autorizada"},
      {3, "65", 0, "-", "cancelar", "Nota Fiscal Eletrônica Autorizada"},
      {3, "65", 1, "?", "cancelar", "Nota Fiscal Eletrônica Autorizada"},
      {3, "01", 1, "?", "cancelar", "Nota Fiscal Eletrônica Autorizada"},
      {4, "55", 0, "-", "-", "-"},
      {5, "55", 1, "aviso 5", "aviso 5", "-"},
      {6, "65", 1, "aviso 6", "aviso 6", "-"},
      {7, "55", 1, "?", "Não pode Alterar", "Nota Fiscal Off-Line"},
      {7, "1A", 0, "-", "-", "Nota Fiscal Off-Line"},
  };
  for (const CasoGuarda& c : casos) {
    SCOPED_TRACE(testing::Message() << c.sit << "/" << c.mod << "/" << c.imp);
    const EstadoNota e{c.sit, QString::fromLatin1(c.mod), c.imp, true};
    EXPECT_EQ(ResumoGuarda(RecusaEdicao(e, false)), QString::fromUtf8(c.edicao));
    EXPECT_EQ(ResumoGuarda(RecusaExclusao(e, true)), QString::fromUtf8(c.exclusao));
    EXPECT_EQ(ResumoGuarda(RecusaDocumentoAssinado(e, {QStringLiteral("RazSoc")})), QString::fromUtf8(c.assinado));
    EXPECT_EQ(ResumoGuarda(RecusaDocumentoAssinado(e, {QStringLiteral("Rom"), QStringLiteral("PesBru")})), "-");
  }
}

TEST(GuardasNota, PerguntaRespondidaSegueParaOsPassosSeguintes) {
  const EstadoNota emProcesso{1, QStringLiteral("55"), 1, true};
  EXPECT_EQ(ResumoGuarda(RecusaEdicao(emProcesso, false, true)), "Não pode alterar");
  EXPECT_EQ(ResumoGuarda(RecusaEdicao(emProcesso, true)), "Não pode alterar");
  const EstadoNota nfceAutorizada{3, QStringLiteral("65"), 1, true};
  EXPECT_EQ(ResumoGuarda(RecusaEdicao(nfceAutorizada, false, true)), "-");
}

TEST(GuardasNota, ExclusaoSoDaUltimaNotaPropria) {
  EXPECT_EQ(ResumoGuarda(RecusaExclusao({-1, QStringLiteral("55"), 0, true}, false)), "Não pode Excluir");
  EXPECT_EQ(ResumoGuarda(RecusaExclusao({-1, QStringLiteral("55"), 0, false}, false)), "-");
}

TEST(GuardasNota, DocumentoPodeMudarSoAntesDeAssinado) {
  const char* esperado[] = {"-", "-", "Não pode alterar", "-", "Nota Fiscal Eletrônica Autorizada", "-", "aviso 5",
                            "aviso 6", "Nota Fiscal Off-Line"};
  for (int sit = -1; sit <= 7; ++sit)
    EXPECT_EQ(ResumoGuarda(RecusaAlteracaoDocumento({sit, QStringLiteral("55"), 0, true})),
              QString::fromUtf8(esperado[sit + 1]))
        << sit;
}

struct CasoConfirmacao {
  int diasEmissao;   // relative to today
  int diasSaida;     // relative to the emission; 0 none
  const char* mod;
  bool proprio;
  const char* natOpe;
  const char* esperado;   // an excerpt of the text, "-" passes
};

TEST(GuardasNota, ConfirmacaoDatasModeloENatureza) {
  const QDate hoje(2026, 6, 15);
  const CasoConfirmacao casos[] = {
      {0, 0, "55", true, "Venda", "-"},
      {1, 0, "55", true, "Venda", "16/06/2026está com data futura"},
      {-7, 0, "55", true, "Venda", "-"},
      {-8, 0, "55", true, "Venda", "07/06/2026Data está abaixo do limite da Receita.(168horas)"},
      {-8, 0, "55", false, "Compra", "-"},
      {0, 30, "55", true, "Venda", "-"},
      {0, 31, "55", true, "Venda", "Data de saída superior a 30 dias"},
      {0, 0, "1A", true, "Venda", "-"},
      {0, 0, "F", true, "Venda", "-"},
      {0, 0, "2", true, "Venda", "Modelo da Nota Fiscal não conhecido"},
      {0, 0, "2", false, "Compra", "-"},
      {0, 0, "55", true, "", "O campo Operação ou CFOP"},
  };
  for (const CasoConfirmacao& c : casos) {
    CabecalhoNota n;
    n.proprio = c.proprio;
    n.mod = QString::fromLatin1(c.mod);
    n.natOpe = QString::fromUtf8(c.natOpe);
    n.cfop = QStringLiteral("5102");
    n.datEmi = hoje.addDays(c.diasEmissao);
    if (c.diasSaida) n.datSai = n.datEmi.addDays(c.diasSaida);
    const auto r = RecusaConfirmacao(n, hoje, false);
    if (QLatin1String(c.esperado) == QLatin1String("-"))
      EXPECT_FALSE(r) << c.diasEmissao << "/" << c.mod << ": " << r->texto.toStdString();
    else
      EXPECT_TRUE(r && r->texto.contains(QString::fromUtf8(c.esperado))) << c.esperado;
  }
}

TEST(GuardasNota, RecebidaSemNumeroEDataMenorQueAUltima) {
  CabecalhoNota n;
  n.proprio = false;
  n.inserindo = true;
  n.semNumero = true;
  n.mod = QStringLiteral("55");
  n.natOpe = QStringLiteral("Compra");
  n.cfop = QStringLiteral("1102");
  n.datEmi = QDate(2026, 6, 1);
  EXPECT_EQ(RecusaConfirmacao(n, QDate(2026, 6, 15), false)->texto, "Você precisa informar o número da nota fiscal.");
  n.semNumero = false;
  EXPECT_EQ(RecusaConfirmacao(n, QDate(2026, 6, 15), true)->texto, "Data menor que a última nota");
}

}  // namespace
