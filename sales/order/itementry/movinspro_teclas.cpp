// The keys of the item dialog: the Enter chain, arrows, F3, the read-only
// codes while altering and the product shortcut keys.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/registro.h"
#include "foundation/ui/teclas_formulario.h"
#include "foundation/geral/criar_formulario.h"
#include "sales/order/itementry/movinspro.h"

namespace {
// The references of a shortcut key: the line "<key code>=<references>".
QString ReferenciasDaTecla(const QStringList& lista, int tecla) {
  const QString prefixo = QString::number(tecla) + QLatin1Char('=');
  for (const QString& linha : lista)
    if (linha.startsWith(prefixo)) return linha.mid(prefixo.size());
  return {};
}
}  // namespace

bool TmovInsPro::ChecarSomenteLeitura(int tecla) {
  if (!Alterando) return false;
  QWidget* foco = ControleAtivo(*this);
  if (foco != eCodMer && foco != eCodPad && foco != eTam) return false;
  const bool apaga = tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete || tecla == Qt::Key_F3 ||
                     (QApplication::keyboardModifiers() & Qt::KeypadModifier && tecla >= Qt::Key_0 && tecla <= Qt::Key_9);
  if (!apaga) return false;
  ExibirMensagem(QStringLiteral("Erro ao digitar"),
                 foco == eTam ? QStringLiteral("Não pode alterar o tamanho quando está alterando o item")
                              : QStringLiteral("Não pode alterar o código quando está alterando o item"),
                 4, 1);
  return true;
}

void TmovInsPro::TeclaPrevia(int& tecla, Qt::KeyboardModifiers estado) {
  QWidget* foco = ControleAtivo(*this);
  if (ChecarSomenteLeitura(tecla)) {
    tecla = 0;
    return;
  }
  if (LetraParaBusca(foco, tecla, estado)) {
    tecla = 0;
    vLimparTecla = true;
    return;
  }
  if (TeclaEnter(tecla)) {
    if (foco == eCodMer) {
      const QString texto = eCodMer->text();
      if (texto.trimmed().isEmpty()) {
        tecla = 0;
        FecharComResultado(*this, mrCancel);
      } else if (!StrTecInsPro.isEmpty() && texto.startsWith(QLatin1Char(','))) {
        eQua->setText(texto.mid(1, 100));
        eCodMer->clear();
        tecla = 0;
      }
      return;   // the edit itself looks the product up and moves on
    }
    if (foco == eQua && eCodMer->text().trimmed().isEmpty()) {
      eCodMer->setFocus();
      tecla = 0;
      return;
    }
    if (foco == sgQua) {
      if (sgQua->currentColumn() < sgQua->columnCount() - 1) sgQua->setCurrentCell(2, sgQua->currentColumn() + 1);
      else FocarDigitavel(true);
      tecla = 0;
      return;
    }
    if (foco == bAdi) {
      tecla = 0;
      Confirmar();
      return;
    }
    if (foco == bTer) {
      tecla = 0;
      FecharComResultado(*this, mrCancel);
      return;
    }
    if (qobject_cast<QLineEdit*>(foco)) {
      tecla = 0;
      FocarDigitavel(true);
    }
    return;
  }
  if (tecla == Qt::Key_F3) {
    tecla = 0;
    if (foco == eCodMer) {
      PesquisarProduto();
    } else if (foco) {
      AbrirAuxiliarCampo(foco);
    }
    return;
  }
  if (tecla == Qt::Key_Up && qobject_cast<QLineEdit*>(foco)) {
    tecla = 0;
    FocarDigitavel(false);
    return;
  }
  if (tecla == Qt::Key_Down && qobject_cast<QLineEdit*>(foco)) {
    tecla = 0;
    FocarDigitavel(true);
    return;
  }
  if ((estado & Qt::ShiftModifier) && tecla != Qt::Key_Shift && !StrTecInsPro.isEmpty()) TeclaProduto(tecla);
  if (tecla == 0) vLimparTecla = true;
  if (foco == eQua && (tecla == Qt::Key_J)) {
    tecla = 0;
    vLimparTecla = true;
  }
}

// Where no active product's reference holds a letter, a letter typed
// without Shift (Shift goes to the product shortcut keys) follows the
// shared rule: in an empty code box it opens the box's lookup, which
// starts its search with it.
bool TmovInsPro::LetraParaBusca(QWidget* foco, int tecla, Qt::KeyboardModifiers estado) {
  const auto* caixa = qobject_cast<const QLineEdit*>(foco);
  if (!LetraAbreBuscaProduto || (estado & Qt::ShiftModifier) || (caixa && caixa->isReadOnly()) ||
      !LetraAbreBuscaNoControle(foco, tecla, estado))
    return false;
  if (foco == eCodMer) AbrirBuscaPelaLetra(tecla, [this] { PesquisarProduto(); }, foco);
  else AbrirBuscaPelaLetra(tecla, [foco] { AbrirAuxiliarCampo(foco); }, foco);
  return true;
}

// The products' lookup: the reference chosen is looked up at once.
void TmovInsPro::PesquisarProduto() {
  vLocalizar = true;
  const QString escolhido = PesquisarTabela(eCodMer);
  if (!escolhido.isEmpty()) {
    eCodMer->setText(escolhido);
    BuscarProduto();
  }
}

void TmovInsPro::FocarDigitavel(bool proximo) {
  // "Manual:" is a setting ticked before the reader is passed, not a field
  // of the item.  The chain of Enter ends on "Adicionar", never on
  // "Terminar": what was typed is kept, not dropped by one more Enter.
  const auto digitavel = [this](const QWidget* w) {
    const auto* e = qobject_cast<const QLineEdit*>(w);
    const QWidget* banda = w->parentWidget();
    return w != cbAlt && w != bTer && !(e && e->isReadOnly()) && !(banda && banda->height() <= 1);
  };
  QWidget* primeiro = FocarVizinho(*this, proximo);
  for (QWidget* w = primeiro; w && !digitavel(w);) {
    w = FocarVizinho(*this, proximo);
    if (w == primeiro) break;   // nothing else takes typing
  }
}

void TmovInsPro::TeclaProduto(int tecla) {
  const QString referencias = ReferenciasDaTecla(StrTecInsPro, tecla);
  if (referencias.isEmpty()) return;
  QString escolhida = referencias;
  if (referencias.contains(QLatin1Char(','))) {
    escolhida.clear();
    if (!FormularioRegistrado(QStringLiteral("TmovTecInsPro"))) return;
    std::unique_ptr<TForm> escolha(CriarFormulario(QStringLiteral("TmovTecInsPro")));
    if (!escolha) return;
    escolha->setProperty("CodBar", referencias);
    escolha->move(x() + width(), y());
    if (escolha->ShowModal() == mrOk) escolhida = escolha->property("CodBar").toString();
  }
  if (escolhida.isEmpty()) return;
  eCodMer->setText(escolhida);
  eCodMer->setFocus();
  BuscarProduto();
  if (isVisible() && ModalResult() == mrNone) Confirmar();
}
