#include "invoicing/form/paineis_nota.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "foundation/ui/form.h"
#include "foundation/ui/paineis.h"

QFrame* PainelNota(QWidget* dono, const char* nome, std::initializer_list<CampoPainelNota> campos) {
  auto* painel = new QFrame(dono);
  painel->setObjectName(QLatin1String(nome));
  painel->setVisible(false);
  auto* coluna = new QVBoxLayout(painel);
  auto* linhas = new QFormLayout;
  for (const CampoPainelNota& c : campos) {
    auto* e = new QLineEdit(painel);
    e->setObjectName(QLatin1String(c.nome));
    if (c.largura > 0) e->setMaxLength(c.largura);
    linhas->addRow(QString::fromUtf8(c.legenda), e);
  }
  coluna->addLayout(linhas);
  AdicionarBotoesPainelNota(painel, coluna);
  return painel;
}

void AdicionarBotoesPainelNota(QWidget* painel, QBoxLayout* coluna) {
  auto* botoes = new QHBoxLayout;
  for (auto [texto, resultado] : {std::pair{"&Confirmar", 1}, std::pair{"Cancelar", 2}}) {
    auto* b = new QPushButton(QString::fromUtf8(texto), painel);
    QObject::connect(b, &QPushButton::clicked, painel, [painel, r = resultado] {
      if (TForm* f = FormularioDe(painel->parentWidget())) FecharComResultado(*f, r);
    });
    botoes->addWidget(b);
  }
  coluna->addLayout(botoes);
}

QString TextoPainelNota(QWidget* painel, const char* nome) {
  return painel->findChild<QLineEdit*>(QLatin1String(nome))->text().trimmed();
}

void MostrarNoPainelNota(QWidget* painel, const char* nome, const QString& texto) {
  painel->findChild<QLineEdit*>(QLatin1String(nome))->setText(texto);
}
