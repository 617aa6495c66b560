#include "sales/documents/escace.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "foundation/geral/ligacao_formulario.h"
#include "foundation/texto/numeros.h"
#include "sales/documents/acessorios_mercadoria.h"
#include "sales/order/itementry/formato_item.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_escace.h"

namespace {

constexpr int kPapelObjetoEscAce = Qt::UserRole;
constexpr int kPapelValorEscAce = Qt::UserRole + 1;

// The entry's text at the left, its value 100 pixels from the right edge.
class DesenhoListaEscAce : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyledItemDelegate::paint(pintor, opcao, indice);
    const QRect area(opcao.rect.right() - 100, opcao.rect.top(), 100, opcao.rect.height());
    pintor->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, indice.data(kPapelValorEscAce).toString());
  }
};

QString ValorTextoEscAce(const Decimal& v) { return FormatarValorItem(QStringLiteral("%9n"), v); }

}  // namespace

QString TextoNoAcessorio(const QString& original, const QString& item, const Decimal& valor) {
  return original + QStringLiteral(" -> ") + item + QStringLiteral(" R$ ") + ValorTextoEscAce(valor);
}

TmovEscAce::TmovEscAce(QWidget* dono) : TForm(dono) {
  Ui::TmovEscAce ui;
  ui.setupUi(this);
  lMer = ui.lMer, tv1 = ui.tv1, lb2 = ui.lb2, pDet = ui.pDet;
  eValMer = ui.eValMer, eValAce = ui.eValAce, eValTot = ui.eValTot;
  bOk = ui.bOk, bCancelar = ui.bCancelar;
  LigarPropriedades(*this);
  setWindowState(Qt::WindowMaximized);
  lb2->setItemDelegate(new DesenhoListaEscAce(lb2));
  for (QWidget* w : {static_cast<QWidget*>(tv1), static_cast<QWidget*>(lb2)}) {
    w->installEventFilter(this);
    DeixarTeclaAoControle(w, Qt::Key_Return);
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(tv1, &QTreeWidget::currentItemChanged, this, [this] { tv1Change(); });
  connect(tv1, &QTreeWidget::itemClicked, this, [this] { tv1Change(); });
  connect(lb2, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { lb2Click(e); });
  connect(eValAce, &QLineEdit::textChanged, this, [this] {
    eValTot->setText(FormatarValorItem(QStringLiteral("%8n"), ConverterMoeda(eValMer->text()) + ConverterMoeda(eValAce->text())));
  });
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) {
    if (tv1->topLevelItemCount()) tv1->setCurrentItem(tv1->topLevelItem(0));
    tv1Change();
    tv1->expandAll();
    Timer1->start();
  };
  OnClose = [this](TForm&, TCloseAction&) {
    Timer1->stop();
    FormClose();
  };
}

TmovEscAce::~TmovEscAce() = default;

void TmovEscAce::Preparar(int codMer, const QString& legenda, const QString& valorUnitario, const Decimal& porRea) {
  codmer = QString::number(codMer);
  lMer->setText(legenda);
  eValMer->setText(valorUnitario);
  PorRea = porRea;
}

bool TmovEscAce::MostrarModal() { return ShowModal() == mrOk; }

TCodigos_mEscAce* TmovEscAce::Codigos(QTreeWidgetItem* no) const {
  return no ? reinterpret_cast<TCodigos_mEscAce*>(no->data(0, kPapelObjetoEscAce).value<quintptr>()) : nullptr;
}

TCodigos_mEscAce* TmovEscAce::Codigos(QListWidgetItem* entrada) const {
  return entrada ? reinterpret_cast<TCodigos_mEscAce*>(entrada->data(kPapelObjetoEscAce).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* TmovEscAce::NovoNo(QTreeWidgetItem* pai, std::unique_ptr<TCodigos_mEscAce> c, const QString& texto) {
  auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(tv1);
  no->setText(0, texto);
  no->setData(0, kPapelObjetoEscAce, QVariant::fromValue(reinterpret_cast<quintptr>(c.get())));
  objetosNos_.push_back(std::move(c));
  return no;
}

// A group of a product: its default item (when it has one) already chosen.
QTreeWidgetItem* TmovEscAce::NoDeGrupo(QTreeWidgetItem* pai, const GrupoAcessorio& g, bool comPadrao) {
  auto c = std::make_unique<TCodigos_mEscAce>();
  c->CodMer = g.CodMer;
  c->CodAce = g.CodAce;
  c->Qua = g.Qua;
  if (comPadrao) c->CodIteAce = g.CodPadrao, c->ValVen = g.ValPadrao;
  c->TextoOriginal = QStringLiteral("*") + g.Nome;
  const bool mostraPadrao = comPadrao && !g.CodPadrao.isEmpty() && !g.NomePadrao.isEmpty();
  const QString texto = mostraPadrao ? TextoNoAcessorio(c->TextoOriginal, g.NomePadrao, g.ValPadrao) : c->TextoOriginal;
  return NovoNo(pai, std::move(c), texto);
}

bool TmovEscAce::ListaItems() {
  vSomAcePad = Decimal();
  for (const GrupoAcessorio& g : GruposPadraoProduto(codmer)) {
    NoDeGrupo(nullptr, g, true);
    vSomAcePad += g.ValPadrao;
  }
  QSet<QString> ramo{codmer};
  PercorrerComponentes(codmer, nullptr, ramo);
  return tv1->topLevelItemCount() > 0;
}

// The components of a product under pai, each with its groups; a component
// without groups is not shown and its own components go to the top level.
// A product already on the branch is not entered again (a composition that
// contains itself).
void TmovEscAce::PercorrerComponentes(const QString& produto, QTreeWidgetItem* pai, QSet<QString>& ramo) {
  for (const ProdutoAcessorio& comp : ComponentesProduto(produto)) {
    if (ramo.contains(comp.Cod)) continue;
    auto c = std::make_unique<TCodigos_mEscAce>();
    c->CodMer = comp.Cod;
    c->TextoOriginal = comp.Ref + QStringLiteral(": ") + comp.Nome;
    const QString texto = c->TextoOriginal;
    QTreeWidgetItem* no = NovoNo(pai, std::move(c), texto);
    for (const GrupoAcessorio& g : GruposDoComponente(comp.Cod)) {
      auto cg = std::make_unique<TCodigos_mEscAce>();
      cg->CodMer = g.CodMer;
      cg->CodAce = g.CodAce;
      if (!g.Nome.isEmpty()) cg->TextoOriginal = QStringLiteral("*") + g.Nome;
      const QString textoGrupo = cg->TextoOriginal;
      NovoNo(no, std::move(cg), textoGrupo);
    }
    if (no->childCount() == 0) {
      delete no;
      no = nullptr;
    }
    ramo.insert(comp.Cod);
    PercorrerComponentes(comp.Cod, no, ramo);
    ramo.remove(comp.Cod);
  }
}

void TmovEscAce::tv1Change() {
  lb2->clear();
  objetosLista_.clear();
  const TCodigos_mEscAce* no = Codigos(tv1->currentItem());
  if (!no) return;
  const auto entrada = [this](const QString& texto, std::unique_ptr<TCodigos_mEscAce> c) {
    auto* e = new QListWidgetItem(texto, lb2);
    e->setData(kPapelObjetoEscAce, QVariant::fromValue(reinterpret_cast<quintptr>(c.get())));
    e->setData(kPapelValorEscAce, ValorTextoEscAce(c->ValVen));
    objetosLista_.push_back(std::move(c));
  };
  auto nenhum = std::make_unique<TCodigos_mEscAce>();
  nenhum->CodMer = no->CodMer;
  nenhum->CodAce = no->CodAce;
  entrada(QStringLiteral("<<nenhum>>"), std::move(nenhum));
  if (no->CodAce.isEmpty()) return;
  const Decimal fator = Decimal(1) + PorRea / Decimal(100);
  for (const ProdutoAcessorio& item : ItensDoGrupoAcessorio(no->CodAce)) {
    auto c = std::make_unique<TCodigos_mEscAce>();
    c->CodMer = no->CodMer;
    c->CodAce = no->CodAce;
    c->CodIteAce = item.Cod;
    c->ValVen = ArredondarValor(item.ValVen * fator);
    entrada(item.Nome, std::move(c));
  }
}

void TmovEscAce::lb2Click(QListWidgetItem* entrada) {
  QTreeWidgetItem* no = tv1->currentItem();
  TCodigos_mEscAce* c = Codigos(no);
  const TCodigos_mEscAce* e = Codigos(entrada);
  if (!c || !e) return;
  c->ValVen = e->ValVen;
  c->CodIteAce = e->CodIteAce;
  if (e->CodIteAce.isEmpty()) {
    no->setText(0, c->TextoOriginal);
  } else {
    no->setText(0, TextoNoAcessorio(c->TextoOriginal, entrada->text(), e->ValVen));
    qDeleteAll(no->takeChildren());
    for (const GrupoAcessorio& g : GruposDoItemEscolhido(e->CodIteAce)) NoDeGrupo(no, g, true);
    QSet<QString> ramo{e->CodIteAce};
    PercorrerComponentes(e->CodIteAce, no, ramo);
    no->setExpanded(true);
  }
  Somar();
}

std::vector<QTreeWidgetItem*> TmovEscAce::NosEmOrdem() const {
  std::vector<QTreeWidgetItem*> nos;
  for (QTreeWidgetItemIterator it(tv1); *it; ++it) nos.push_back(*it);
  return nos;
}

void TmovEscAce::Somar() {
  Decimal soma;
  for (QTreeWidgetItem* no : NosEmOrdem()) soma += Codigos(no)->ValVen;
  eValAce->setText(FormatarValorItem(QStringLiteral("%8n"), soma));
}

void TmovEscAce::FormClose() {
  slEscAce.clear();
  vValDif = Decimal();
  for (QTreeWidgetItem* no : NosEmOrdem()) {
    const TCodigos_mEscAce* c = Codigos(no);
    vValDif += c->ValVen;
    if (c->CodAce.isEmpty() || c->CodIteAce.isEmpty() || !GrupoMostraDescricao(c->CodAce)) continue;
    const QString texto = no->text(0);
    const qsizetype seta = texto.indexOf(QStringLiteral("->"));
    if (seta < 0) continue;
    const QString resto = texto.mid(seta + 3);
    slEscAce << resto.left(resto.indexOf(QStringLiteral("R$")));
  }
  vValDif -= vSomAcePad;
}

std::vector<AcessorioEscolhido> TmovEscAce::Escolhidos() const {
  std::vector<AcessorioEscolhido> escolhidos;
  for (QTreeWidgetItem* no : NosEmOrdem()) {
    const TCodigos_mEscAce* c = Codigos(no);
    if (!c->CodIteAce.isEmpty()) escolhidos.push_back({c->CodIteAce.toInt(), c->Qua, c->ValVen});
  }
  return escolhidos;
}

void TmovEscAce::Timer1Timer() {
  pDet->setFixedWidth(width() / 2);
  lb2->viewport()->update();
}

void TmovEscAce::ProximoNo() {
  QTreeWidgetItem* abaixo = tv1->currentItem() ? tv1->itemBelow(tv1->currentItem()) : nullptr;
  if (!abaixo) {
    bOk->setFocus();
    return;
  }
  tv1->setCurrentItem(abaixo);
  tv1->setFocus();
}

// Enter in the tree goes to the list; Enter in the list to the next node,
// or to "OK" after the last.
bool TmovEscAce::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (alvo == tv1) {
        lb2->setFocus();
        return true;
      }
      if (alvo == lb2) {
        ProximoNo();
        return true;
      }
    }
  }
  return TForm::eventFilter(alvo, evento);
}
