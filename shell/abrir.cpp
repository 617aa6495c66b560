// The database chooser.
#include "shell/abrir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QUrl>
#include <memory>

#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/teclas_formulario.h"
#include "shell/bd_lst.h"
#include "ui_abrir.h"

namespace {

const QString ArquivoLista = QStringLiteral("bd.lst");
const QString Tipo = QStringLiteral("PostgreSql");
constexpr int AlturaLinha = 23;

QString Titulo() { return QCoreApplication::applicationName(); }

QString ArquivoPosicoes() { return PastaArquivosTemporarios + QStringLiteral("/ZELkor.ini"); }

// Room left between the date and the list's right edge.
constexpr int RecuoData = 25;

// A line of the lists: the base's path at the left and the date of its
// configuration right-aligned a little before the list's right edge.  The
// item's text keeps both, path and date separated by a tab, for a reader.
class LinhaBase : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    QStyleOptionViewItem fundo = opcao;
    initStyleOption(&fundo, indice);
    fundo.text.clear();
    const QWidget* lista = opcao.widget;
    QStyle* estilo = lista ? lista->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, pintor, lista);
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const qsizetype tab = texto.lastIndexOf(u'\t');
    const QString caminho = tab < 0 ? texto : texto.left(tab);
    const QString data = tab < 0 ? QString() : texto.mid(tab + 1);
    const QRect area = opcao.rect.adjusted(4, 0, -RecuoData, 0);
    pintor->save();
    pintor->setFont(opcao.font);
    pintor->setPen(opcao.palette.color(opcao.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int larguraData = data.isEmpty() ? 0 : opcao.fontMetrics.horizontalAdvance(data) + 8;
    pintor->drawText(area.adjusted(0, 0, -larguraData, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     opcao.fontMetrics.elidedText(caminho, Qt::ElideMiddle, area.width() - larguraData));
    if (!data.isEmpty()) pintor->drawText(area, Qt::AlignRight | Qt::AlignVCenter, data);
    pintor->restore();
  }
};

void Preencher(QListWidget* lista, const std::vector<BaseListada>& bases) {
  if (!dynamic_cast<LinhaBase*>(lista->itemDelegate())) lista->setItemDelegate(new LinhaBase(lista));
  for (const BaseListada& b : bases) {
    auto* item = new QListWidgetItem(b.caminho + QLatin1Char('\t') + b.modificacao.toString(QStringLiteral("dd/MM/yyyy")), lista);
    item->setData(Qt::UserRole, b.caminho);
    item->setSizeHint(QSize(0, AlturaLinha));
  }
}

// Enter on a list opens its base, as a double click does.
class EnterAbre : public QObject {
public:
  EnterAbre(TfAbr* f) : QObject(f), f_(f) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    if (!TeclaEnter(tecla)) return false;
    f_->lbDblClick(static_cast<QListWidget*>(o));
    return true;
  }

private:
  TfAbr* f_;
};

}  // namespace

TfAbr::TfAbr(QWidget* dono, const QString& pasta)
    : TForm(dono), pasta_(pasta.isEmpty() ? QDir::currentPath() : pasta) {
  if (PastaArquivosTemporarios.isEmpty()) PastaArquivosTemporarios = QDir::tempPath();
  pastaBases_ = PastaBasesPadrao(pasta_);

  Ui::TfAbr ui;
  ui.setupUi(this);
  pc = ui.pc;
  lbRec = ui.lbRec;
  lb = ui.lb;
  eDirIni = ui.eDirIni;
  bAtualizar = ui.bAtualizar;
  bExplorar = ui.bExplorar;
  bFechar = ui.bFechar;
  eDirIni->setText(PastaMestraPadrao(pasta_));

  auto* enter = new EnterAbre(this);
  for (QListWidget* l : {lbRec, lb}) {
    l->installEventFilter(enter);
    DeixarTeclaAoControle(l, Qt::Key_Return);   // the shared Enter would move on first
    connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { lbDblClick(l); });
  }
  connect(bExplorar, &QPushButton::clicked, this, [this] { ExplorarClick(); });
  connect(bAtualizar, &QPushButton::clicked, this, [this] { AtualizarClick(); });
  connect(bFechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  OnClose = [this](TForm&, TCloseAction&) { GravarPosicoes(); };

  Listar();
  LerPosicoes();
  lbRec->setFocus();
}

void TfAbr::Listar() {
  const auto bases = LerListaBases(pasta_ + QLatin1Char('/') + ArquivoLista, pastaBases_, Titulo());
  Preencher(lbRec, BasesRecentes(bases, Relogio::Hoje()));
  Preencher(lb, bases);
}

void TfAbr::LerPosicoes() {
  TPerfil ini(ArquivoPosicoes());
  lbRec->setCurrentRow(ini.ReadInteger(Titulo(), QStringLiteral("BancoRecente.") + Tipo, 0));
  lb->setCurrentRow(ini.ReadInteger(Titulo(), QStringLiteral("BancoTodos.") + Tipo, 0));
}

void TfAbr::GravarPosicoes() {
  try {
    TPerfil ini(ArquivoPosicoes());
    ini.WriteInteger(Titulo(), QStringLiteral("BancoRecente.") + Tipo, lbRec->currentRow());
    ini.WriteInteger(Titulo(), QStringLiteral("BancoTodos.") + Tipo, lb->currentRow());
  } catch (...) {
    // Remembering the positions is a convenience: a failure changes nothing.
  }
}

QString TfAbr::BaseSelecionada() const {
  const QListWidget* lista = pc->currentIndex() == 0 ? lbRec : lb;
  const QListWidgetItem* item = lista->currentItem();
  return item ? item->data(Qt::UserRole).toString() : QString();
}

void TfAbr::lbDblClick(QListWidget* lista) {
  const QListWidgetItem* item = lista->currentItem();
  if (!item) return;
  AbrirBase(item->data(Qt::UserRole).toString());
  SetModalResult(mrOk);
}

void TfAbr::ExplorarClick() {
  const QString base = BaseSelecionada();
  if (!base.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(base));
}

void TfAbr::AtualizarClick() {
  const QString base = BaseSelecionada();
  if (!base.isEmpty()) AtualizarArquivosIni(base, eDirIni->text());
}

bool EscolherBanco(const QString& pasta) {
  if (!QFileInfo(pasta + QLatin1Char('/') + ArquivoLista).isFile()) return true;
  TfAbr escolha(nullptr, pasta);
  return escolha.ShowModal() == mrOk;
}
