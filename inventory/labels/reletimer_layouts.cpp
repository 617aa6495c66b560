// The label form's layouts: the chooser, the designer's buttons and the
// "Ferramentas" commands that add, rename, import and delete layouts.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "foundation/dialogos.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "inventory/labels/designer_etiquetas.h"
#include "inventory/labels/layouts_etiqueta.h"
#include "inventory/labels/reletimer.h"

namespace {
// A small panel that lists layout names; false when cancelled or empty.
bool EscolherLayout(QWidget* dono, const QString& titulo, const QStringList& nomes, QString& escolhido) {
  QDialog painel(dono);
  painel.setObjectName(QStringLiteral("fEscLay"));
  painel.setWindowTitle(titulo);
  auto* campos = new QFormLayout(&painel);
  auto* lista = new QComboBox(&painel);
  lista->setObjectName(QStringLiteral("cbLay"));
  lista->addItems(nomes);
  auto* rotulo = new QLabel(QStringLiteral("&Layout:"), &painel);
  rotulo->setBuddy(lista);
  campos->addRow(rotulo, lista);
  auto* botoes = new QDialogButtonBox(&painel);
  botoes->addButton(QStringLiteral("&Confirmar"), QDialogButtonBox::AcceptRole);
  botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  QObject::connect(botoes, &QDialogButtonBox::accepted, &painel, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &painel, &QDialog::reject);
  campos->addRow(botoes);
  if (DialogosAtuais().ExecutarModal(painel) != QDialog::Accepted || lista->currentIndex() < 0) return false;
  escolhido = lista->currentText();
  return true;
}

void AvisarLayoutExistente(const QString& texto) { ExibirMensagem(QStringLiteral("Layout já existe"), texto, 1, 1); }
}  // namespace

void tRelEtiMer::LigarLayouts() {
  connect(cbTipEti, &QComboBox::currentIndexChanged, this, [this] {
    CarregarLayout();
    Button4Click(false);
  });
  connect(findChild<QToolButton*>(QStringLiteral("bNovLay")), &QToolButton::clicked, this, [this] { NovoLayoutClick(); });
  auto* ferramentas = findChild<QToolButton*>(QStringLiteral("bFer"));
  auto* menu = new QMenu(ferramentas);
  menu->setObjectName(QStringLiteral("mFerramentas"));
  menu->addAction(QStringLiteral("Novo Layout"), this, [this] { NovoLayoutClick(); });
  menu->addAction(QStringLiteral("Renomear Layout"), this, [this] { RenomearLayoutClick(); });
  menu->addAction(QStringLiteral("Importar Layout"), this, [this] { ImportarLayoutClick(); });
  menu->addAction(QStringLiteral("Excluir Layout"), this, [this] { ExcluirLayoutClick(); });
  ferramentas->setMenu(menu);
  connect(BitBtn3, &QPushButton::clicked, this, [this] {
    designer_->Salvar(ArquivoLayout(), cbTipEti->currentText());
    Button4Click(false);
  });
  connect(findChild<QPushButton*>(QStringLiteral("bAdi")), &QPushButton::clicked, this,
          [this] { designer_->Adicionar(ArquivoLayout(), cbTipEti->currentText()); });
  connect(pc, &QTabWidget::currentChanged, this, [this] {
    if (mostrado_ && pc->currentWidget() == tsCon) Button4Click(false);
  });
}

void tRelEtiMer::CarregarLayout() {
  // A caller that prints without showing the form set the kind after creating it.
  if (designer_->Tipo() != Tipo()) designer_->DefinirTipo(Tipo());
  designer_->Carregar(ArquivoLayout(), cbTipEti->currentText());
}

void tRelEtiMer::RecarregarLayouts(const QString& escolher) {
  const QSignalBlocker bloqueio(cbTipEti);
  cbTipEti->clear();
  cbTipEti->addItems(NomesLayoutsEtiqueta(ArquivoLayout()));
  cbTipEti->setCurrentIndex(cbTipEti->findText(escolher));
  CarregarLayout();
  Button4Click(false);
}

void tRelEtiMer::NovoLayoutClick() {
  int resposta = 0;
  QString nome;
  PerguntarValor(QStringLiteral("Acidionar Layout"), QStringLiteral("Nome Layout"), QString(), 0, resposta, nome);
  nome = nome.trimmed();
  if (resposta != 1 || nome.isEmpty()) return;
  if (!NovoLayoutEtiqueta(ArquivoLayout(), nome)) return AvisarLayoutExistente(QStringLiteral("Já existe um layout com este nome"));
  const QSignalBlocker bloqueio(cbTipEti);
  cbTipEti->addItem(nome);
}

void tRelEtiMer::RenomearLayoutClick() {
  const QString atual = cbTipEti->currentText();
  if (atual.isEmpty()) return;
  int resposta = 0;
  QString novo;
  PerguntarValor(QStringLiteral("Renomeando Layout"), QStringLiteral("Novo nome"), atual, 0, resposta, novo);
  novo = novo.trimmed();
  if (resposta != 1 || novo.isEmpty() || novo == atual) return;
  if (!RenomearLayoutEtiqueta(ArquivoLayout(), atual, novo))
    return AvisarLayoutExistente(QStringLiteral("Já existe um layout com este nome"));
  RecarregarLayouts(novo);
}

void tRelEtiMer::ImportarLayoutClick() {
  PedidoArquivo pedido;
  pedido.filtro = QStringLiteral("Layout (*.ini)");
  const QStringList arquivos = DialogosAtuais().EscolherArquivo(pedido);
  if (arquivos.isEmpty()) return;
  QString nome;
  if (!EscolherLayout(this, QStringLiteral("Importando Layout"), NomesLayoutsEtiqueta(arquivos.first()), nome)) return;
  if (!ImportarLayoutEtiqueta(ArquivoLayout(), arquivos.first(), nome))
    return AvisarLayoutExistente(
        QStringLiteral("Não pode importar layout já existente, favor renomear ou excluir antes de importar"));
  RecarregarLayouts(nome);
}

void tRelEtiMer::ExcluirLayoutClick() {
  QString nome;
  if (!EscolherLayout(this, QStringLiteral("Excluindo Layout"), NomesLayoutsEtiqueta(ArquivoLayout()), nome)) return;
  ExcluirLayoutEtiqueta(ArquivoLayout(), nome);
  ExibirMensagem(QStringLiteral("Exclusão concluída"), QStringLiteral("Feche a tela e abra novamente para concluir"), 4, 1);
}
