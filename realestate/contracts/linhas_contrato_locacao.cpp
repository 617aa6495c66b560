#include "realestate/contracts/linhas_contrato_locacao.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>

#include "foundation/geral/busca_codigo.h"
#include "foundation/ui/menu.h"

namespace {

// The green plus and the red minus of the row buttons, drawn so that they
// do not depend on a symbol font.
QIcon SinalLinhaLocacao(bool mais) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QPen(mais ? QColor(0, 128, 0) : QColor(192, 0, 0), 3));
  g.drawLine(3, 8, 13, 8);
  if (mais) g.drawLine(8, 3, 8, 13);
  return QIcon(p);
}

QLineEdit* EditLinhaLocacao(QWidget* painel, const QString& nome, int x, int largura) {
  auto* e = new QLineEdit(painel);
  e->setObjectName(nome);
  e->setGeometry(x, 4, largura, 22);
  QFont f(QStringLiteral("Courier"));
  f.setStyleHint(QFont::Monospace);
  f.setBold(true);
  e->setFont(f);
  return e;
}

QToolButton* BotaoLinhaLocacao(QWidget* painel, const QString& nome, int x, bool mais, const QString& dica) {
  auto* b = new QToolButton(painel);
  b->setObjectName(nome);
  b->setGeometry(x, 3, 24, 24);
  b->setIcon(SinalLinhaLocacao(mais));
  DefinirDica(b, dica);
  return b;
}

TipoLinhaPainel TipoLinhaLocacao(LinhasContratoLocacao::Tipo tipo) {
  const bool fiador = tipo == LinhasContratoLocacao::Tipo::Fiador;
  return {.painel = fiador ? QStringLiteral("pFia") : QStringLiteral("pLoc"),
          .primeiraFica = true,
          .separador = QStringLiteral("_n"),
          .altura = LinhasContratoLocacao::kAltura};
}

}  // namespace

LinhasContratoLocacao::LinhasContratoLocacao(QScrollArea* lista, Tipo tipo)
    : LinhasPainel(lista, TipoLinhaLocacao(tipo)), tipo_(tipo) {}

QString LinhasContratoLocacao::SufixoCampo(int numero) const {
  return Sufixo(numero) + (tipo_ == Tipo::Fiador ? QStringLiteral("Fia") : QString());
}

void LinhasContratoLocacao::MontarLinha(QWidget* painel, int numero) {
  const bool fiador = tipo_ == Tipo::Fiador;
  const QString n = Sufixo(numero);
  painel->resize(kLargura, kAltura);
  QLineEdit* codigo = EditLinhaLocacao(painel, QStringLiteral("eCodCli") + SufixoCampo(numero), 0, 54);
  // A tenant's name ends before the share box beside it; a guarantor has none.
  QLineEdit* nome = EditLinhaLocacao(painel, QStringLiteral("eCli") + SufixoCampo(numero), 55, fiador ? 337 : 330);
  nome->setEnabled(false);
  const QString quem = fiador ? QStringLiteral("Fiador") : QStringLiteral("Locatario");
  const QString sigla = fiador ? QStringLiteral("Fia") : QStringLiteral("Loc");
  if (fiador) {
    codigo->setToolTip(QStringLiteral("Código do Fiador"));
  } else {
    QLineEdit* parte = EditLinhaLocacao(painel, QStringLiteral("ePorCli") + n, 389, 50);
    // No caption stands over the share: a screen reader says what it is.
    parte->setAccessibleName(QStringLiteral("Porcentagem de Participação"));
    if (numero == 1) {
      codigo->setReadOnly(true);
      parte->setText(QStringLiteral("100"));
    }
  }
  QToolButton* inserir =
      BotaoLinhaLocacao(painel, QStringLiteral("bIns") + sigla + n, 440, true, QStringLiteral("Novo|Insere novo ") + quem);
  connect(inserir, &QToolButton::clicked, this, [this] { Inserir(); });
  if (fiador || numero > 1) {
    QToolButton* excluir = BotaoLinhaLocacao(painel, QStringLiteral("bExc") + sigla + n, 469, false,
                                             QStringLiteral("Excluir|Remover ") + quem);
    connect(excluir, &QToolButton::clicked, this, [this, painel] {
      Remover(painel);
      Barra()->setValue(Barra()->value() - (kAltura + 3));
    });
  }
  connect(codigo, &QLineEdit::textChanged, this, [codigo] {
    BuscarDescricaoCodigo(QStringLiteral("cliente"), QStringLiteral("cod"), codigo, QStringLiteral("fan"));
  });
  codigo->installEventFilter(this);
}

QLineEdit* LinhasContratoLocacao::Codigo(QWidget* linha) const {
  return linha->findChild<QLineEdit*>(QStringLiteral("eCodCli") + SufixoCampo(Numero(linha)));
}

bool LinhasContratoLocacao::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn)
    if (auto* e = qobject_cast<QLineEdit*>(alvo)) emit CodigoEntrou(e);
  return QObject::eventFilter(alvo, evento);
}
