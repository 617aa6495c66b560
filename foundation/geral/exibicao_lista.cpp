#include "foundation/geral/exibicao_lista.h"

#include <QAction>
#include <QPointer>

#include "foundation/datas/datas.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/form.h"

namespace {
const QString kNumAvi = QStringLiteral("Lista.NumAvi");
const QString kUltUso = QStringLiteral("Lista.UltUso");

QDate UltimoAviso(const TPerfil& ini, const QString& secao, const QDate& padrao) {
  QDate d;
  return LerData(ini.ReadString(secao, kUltUso), d) ? d : padrao;
}

// The switch's parts, kept by the record panel so that a box on it can
// bring it back.
class PartesDaLista : public QObject {
public:
  PartesDaLista(QWidget* painel, QAction* item, TDBGrid* grade) : QObject(painel), item(item), grade(grade) {
    setObjectName(Nome());
  }
  static QString Nome() { return QStringLiteral("_partesDaLista"); }
  // The parts kept by painel, when it is a list view's record panel.
  static PartesDaLista* De(const QWidget& painel) {
    return dynamic_cast<PartesDaLista*>(painel.findChild<QObject*>(Nome(), Qt::FindDirectChildrenOnly));
  }
  QPointer<QAction> item;
  QPointer<TDBGrid> grade;
};

void Exibir(TDBGrid* grade, QWidget* painel, bool lista) {
  grade->setVisible(lista);
  painel->setVisible(!lista);
  const TForm* form = FormularioDe(grade);
  grade->SetDataSource(lista && form ? FonteDados(*form) : nullptr);
}

void Lembrar(bool aplicando, bool marcado) {
  const QString titulo = (marcado ? QStringLiteral("Exibindo") : QStringLiteral("Ocultando")) + QStringLiteral(" Lista");
  const QString texto =
      aplicando ? QStringLiteral("Para desfazer clique novamente em Exibir > Lista")
                : QStringLiteral("Você clicou em ") +
                      (marcado ? QStringLiteral("usar lista") : QStringLiteral("tirar a lista")) +
                      QStringLiteral(", para desfazer clique novamente em Exibir > Lista");
  ExibirMensagem(titulo, texto, 4, 1);
}
}  // namespace

void AlternarExibicaoLista(bool aplicando, QAction* item, TDBGrid* grade, QWidget* painel) {
  if (!aplicando) {
    item->setCheckable(true);
    item->setChecked(!item->isChecked());
  }
  const bool marcado = item->isChecked();
  const QString secao = QStringLiteral("geral.") + Pg.gCodUsuario;
  const QDate hoje = Relogio::Hoje();
  TPerfil ini(kArquivoConfig);
  int vezes = ConverterInteiro(ini.ReadString(secao, kNumAvi, QStringLiteral("5"))) + 1;
  const QDate ultimo = UltimoAviso(ini, secao, aplicando ? hoje : hoje.addDays(-16));
  if (!aplicando && ultimo.daysTo(hoje) > 15) vezes = 1;
  if (vezes <= 5) {
    Lembrar(aplicando, marcado);
    ini.IniciarLote();
    ini.WriteString(secao, kUltUso, hoje.toString(QStringLiteral("dd/MM/yyyy")));
    ini.WriteString(secao, kNumAvi, QString::number(vezes));
    ini.ConcluirLote();
  }
  if (!PartesDaLista::De(*painel)) new PartesDaLista(painel, item, grade);
  Exibir(grade, painel, marcado);
}

bool MostrarPainelDaLista(const QWidget& caixa) {
  for (QWidget* w = caixa.parentWidget(); w; w = w->parentWidget()) {
    if (!w->isHidden()) continue;
    const PartesDaLista* partes = PartesDaLista::De(*w);
    if (!partes || !partes->item || !partes->grade) continue;
    partes->item->setChecked(false);
    Exibir(partes->grade, w, false);
    return true;
  }
  return false;
}
