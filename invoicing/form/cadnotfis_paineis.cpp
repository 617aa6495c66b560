// Small header panels shown as dialogs of their own: the export shipment
// and the foreign-currency rate.  Each writes its values into the note on
// "&Confirmar".
#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"

namespace {
// A hidden panel with its edits (name, caption, width in characters, 0 for
// any) and the buttons "&Confirmar" (result 1) and "Cancelar".
struct CampoPainelNota {
  const char* nome;
  const char* legenda;
  int largura;
};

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
  auto* botoes = new QHBoxLayout;
  for (auto [texto, resultado] : {std::pair{"&Confirmar", 1}, std::pair{"Cancelar", 2}}) {
    auto* b = new QPushButton(QString::fromUtf8(texto), painel);
    QObject::connect(b, &QPushButton::clicked, painel, [painel, r = resultado] {
      if (TForm* f = FormularioDe(painel->parentWidget())) FecharComResultado(*f, r);
    });
    botoes->addWidget(b);
  }
  coluna->addLayout(botoes);
  return painel;
}

QString TextoPainelNota(QWidget* painel, const char* nome) {
  return painel->findChild<QLineEdit*>(QLatin1String(nome))->text().trimmed();
}
}  // namespace

void FormNotaFiscal::CriarPaineisCabecalho() {
  pDecExp = PainelNota(this, "pDecExp", {{"eUfEmb", "UF Embarque:", 2}, {"eLocEmb", "Local do Embarque:", 60}});
  pInsCotMoeEst = PainelNota(this, "pInsCotMoeEst", {{"eValCotMoeEst", "Valor R$:", 0}});
  DeclaraodeExportao1 = Exibir1->addAction(QStringLiteral("Dados de Embarque para Exportação"));
  DeclaraodeExportao1->setObjectName(QStringLiteral("DeclaraodeExportao1"));
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  Informarcotaodamoedaestrangeria1 = movimento->addAction(QStringLiteral("Informar cotação da moeda estrangeria"));
  Informarcotaodamoedaestrangeria1->setObjectName(QStringLiteral("Informarcotaodamoedaestrangeria1"));
  AoClicar(DeclaraodeExportao1, [this] { DeclaraodeExportao1Click(); });
  AoClicar(Informarcotaodamoedaestrangeria1, [this] { Informarcotaodamoedaestrangeria1Click(); });
}

void FormNotaFiscal::DeclaraodeExportao1Click() {
  if (ExibirPainelModal(pDecExp, QStringLiteral("Declaração de Exportação"), QStringLiteral("fCliFor")) != 1) return;
  p->Edit();
  p->FieldByName(QStringLiteral("UfEmb"))->SetAsString(TextoPainelNota(pDecExp, "eUfEmb"));
  p->FieldByName(QStringLiteral("LocEmb"))->SetAsString(TextoPainelNota(pDecExp, "eLocEmb"));
  p->Post();
}

// The rate is read before the note is touched: a text that is no number
// leaves the note as it was.
void FormNotaFiscal::Informarcotaodamoedaestrangeria1Click() {
  const int situacao = Estado().sitNfe;
  if (situacao == 5 || situacao == 6) {
    AvisoNfe(situacao);
    return;
  }
  if (ExibirPainelModal(pInsCotMoeEst, QStringLiteral("Inserindo cotação da moeda estrangeira"),
                        QStringLiteral("fCliFor")) != 1)
    return;
  const Decimal cotacao = ConverterMoeda(TextoPainelNota(pInsCotMoeEst, "eValCotMoeEst"));
  p->Edit();
  p->FieldByName(QStringLiteral("CotDol"))->SetAsCurrency(cotacao);
  p->Post();
}
