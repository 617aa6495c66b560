// The release queue.
#include "shell/movlib.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/permissoes.h"
#include "shell/requisicoes_liberacao.h"
#include "ui_movlib.h"

namespace {
const QString AreaLiberacoes = QStringLiteral("CadPedSai");

struct RamoLiberacao {
  const char* legenda;
  const char* direito;
};

constexpr RamoLiberacao RamosLiberacao[] = {
    {"Vender Acima do Limite de Crédito", "VenAciLimCre"},
    {"Parcelar para Cliente Devedor", "ParCliDev"},
    {"Desconto Fora da Faixa", "DesForFai"},
    {"Desconto Item Fora da Faixa", "DesIteForFai"},
};
}  // namespace

TmovLib::TmovLib(QWidget* dono) : TForm(dono) {
  Ui::TmovLib ui;
  ui.setupUi(this);
  LigarPropriedades(*this);
  tv = ui.tv;
  flb = ui.flb;
  Memo1 = ui.Memo1;
  Button1 = ui.Button1;

  auto* raiz = new QTreeWidgetItem(tv, {QStringLiteral("Liberar Usuários")});
  for (const RamoLiberacao& r : RamosLiberacao) {
    auto* ramo = new QTreeWidgetItem(raiz, {QString::fromUtf8(r.legenda)});
    ramo->setData(0, Qt::UserRole, QString::fromLatin1(r.direito));
  }
  raiz->setExpanded(true);
  flb->hide();

  connect(tv, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { tvClick(item); });
  connect(flb, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { flbClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TmovLib::tvClick(QTreeWidgetItem* item) {
  const QString direito = item ? item->data(0, Qt::UserRole).toString() : QString();
  if (direito.isEmpty()) return;
  if (VerificarPermissao(direito, AreaLiberacoes, QStringLiteral("Não tem Permissão"))) {
    pasta_ = PastaRequisicoes(AreaLiberacoes, direito);
    flb->clear();
    flb->addItems(ListarRequisicoes(pasta_));
    Memo1->clear();
  }
  flb->show();
}

QString TmovLib::ArquivoEscolhido() const {
  const QListWidgetItem* item = flb->currentItem();
  if (!item || pasta_.isEmpty()) return {};
  return pasta_ + QLatin1Char('/') + item->text();
}

void TmovLib::flbClick() {
  const QString arquivo = ArquivoEscolhido();
  if (!arquivo.isEmpty()) Memo1->setPlainText(LerLinhasRequisicao(arquivo).join(QLatin1Char('\n')));
}

void TmovLib::Button1Click() {
  const QString arquivo = ArquivoEscolhido();
  if (arquivo.isEmpty()) return;
  LiberarRequisicao(arquivo);
  Memo1->clear();
  delete flb->currentItem();
}
