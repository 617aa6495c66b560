// test-label: gui
// The run-time row lists of the real-estate forms, driven by their own "+"
// and "-" buttons: which row a "-" may take away, which one it empties
// instead, that a row's number is never given again (not even the highest
// one's after it went) and that the rows left close up.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include "realestate/common/linhas_painel.h"

namespace {

struct CasoLinhas {
  const char* nome;
  bool primeiraFica, esvaziaUnica;
  QString separador;
  int altura;
  // "+": the last row's insert button; "-N": row N's remove button.
  QStringList cliques;
  // Each row left, as its panel's name and its edit's text (a new row is
  // typed its own number).
  QStringList esperado;
};

const CasoLinhas kCasosLinhas[] = {
    {"PrimeiraFica", true, false, QStringLiteral("_"), 30,
     {"+", "+", "-1", "-3", "+"}, {"pX_1:1", "pX_2:2", "pX_4:4"}},
    {"UnicaEsvaziada", false, true, QStringLiteral("_n"), 33,
     {"+", "-1", "-2", "+"}, {"pX_n2:", "pX_n3:3"}},
    {"PrimeiraFicaEsvaziadaQuandoUnica", true, true, QStringLiteral("_"), 30,
     {"+", "-1", "-2", "-1", "+"}, {"pX_1:", "pX_3:3"}},
};

void PrintTo(const CasoLinhas& c, std::ostream* os) { *os << c.nome; }

QString ClicarLinha(LinhasPainel& linhas, QScrollArea& caixa, const QString& clique) {
  const QString botao = clique == QLatin1String("+")
                            ? QStringLiteral("bInsX") + linhas.Sufixo(linhas.Numero(linhas.Linhas().last()))
                            : QStringLiteral("bExcX") + linhas.Sufixo(clique.mid(1).toInt());
  auto* b = caixa.findChild<QToolButton*>(botao);
  if (!b) return botao;
  b->click();
  return {};
}

class LinhasPainelTeste : public ::testing::TestWithParam<CasoLinhas> {};

TEST_P(LinhasPainelTeste, RemocaoENumeracao) {
  const CasoLinhas& c = GetParam();
  QScrollArea caixa;
  caixa.resize(300, 200);
  LinhasPainel linhas(&caixa, {.painel = QStringLiteral("pX"),
                               .inserir = QStringLiteral("bInsX"),
                               .excluir = QStringLiteral("bExcX"),
                               .campos = {{QStringLiteral("eX"), 60}},
                               .esvaziaUnica = c.esvaziaUnica,
                               .primeiraFica = c.primeiraFica,
                               .separador = c.separador,
                               .altura = c.altura});
  QObject::connect(&linhas, &LinhasPainel::inserida, &linhas, [&](QWidget* l) {
    linhas.Campo(l, QStringLiteral("eX"))->setText(QString::number(linhas.Numero(l)));
  });
  linhas.Inserir();
  for (const QString& clique : c.cliques) ASSERT_EQ(ClicarLinha(linhas, caixa, clique), QString()) << qPrintable(clique);

  QStringList vistas;
  for (int i = 0; i < linhas.Linhas().size(); ++i) {
    QWidget* l = linhas.Linhas().at(i);
    vistas << l->objectName() + u':' + linhas.Campo(i, QStringLiteral("eX"))->text();
    EXPECT_EQ(l->y(), i * c.altura) << qPrintable(l->objectName());
  }
  EXPECT_EQ(vistas, c.esperado);
  EXPECT_EQ(caixa.widget()->height(), int(linhas.Linhas().size()) * c.altura);
}

INSTANTIATE_TEST_SUITE_P(Regras, LinhasPainelTeste, ::testing::ValuesIn(kCasosLinhas),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
