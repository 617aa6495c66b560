// The product list per supplier on the workstation's text output, section
// "MovComRep.Individuais.<computer>.Impressao" of \ini\config.ini.
#include <QCheckBox>
#include <QCoreApplication>
#include <QIODevice>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/banco.h"
#include "foundation/impressao/posicao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "purchasing/representative/movcomrep.h"
#include "reports/engine/arel_form.h"
#include "reports/engine/saidas.h"
#include "sales/order/itementry/formato_item.h"

QString TMovComRep::SecaoImpressao() const {
  return QStringLiteral("MovComRep.Individuais.") + RetornaNomeComputador() + QStringLiteral(".Impressao");
}

void TMovComRep::bCfgClick() {
  TAssRel assistente;
  assistente.ConfiguraRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoImpressao());
}

void TMovComRep::ImprimirCabecalho(QIODevice& F, int colunas) {
  const QDateTime agora = Relogio::Agora();
  EscreverNaPosicao(1, 1, QCoreApplication::applicationName(), F);
  EscreverNaPosicao(colunas - 21, 1,
                    QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")) +
                        agora.toString(QStringLiteral(" HH:mm")),
                    F);
  EscreverNaPosicao(1, 2, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial, F);
  EscreverNaPosicao(1, 3, Caption(), F);
  EscreverNaPosicao(colunas - 6, 3, QStringLiteral("Pág: ") + QString::number(PaginaImpressao).rightJustified(2, u'0'),
                    F);
  EscreverNaPosicao(1, 4, QString(colunas, u'='), F);
  EscreverNaPosicao(1, 5, QStringLiteral("Referencia"), F);
  EscreverNaPosicao(15, 5, QStringLiteral("Descricao"), F);
  EscreverNaPosicao(66, 5, QStringLiteral("Uni"), F);
  EscreverNaPosicao(70, 5, QStringLiteral("  Estoque"), F);
  EscreverNaPosicao(1, 6, QString(colunas, u'-'), F);
}

// The selected supplier's name and its products (the list holds them while
// filtering); the event loop gets a turn before each product, so that
// "Cancelar" is heard.  The listing ends with a form feed, cut or not.
void TMovComRep::ImprimirFornecedor(QIODevice& F, int colunas, int linhas) {
  EscreverNaPosicao(1, LinhaImpressao + 2,
                    qFor->FieldByName(QStringLiteral("cod"))->AsString() + QLatin1Char(' ') +
                        qFor->FieldByName(QStringLiteral("fan"))->AsString().trimmed(),
                    F);
  for (tMer->First(); !tMer->Eof(); tMer->Next()) {
    QCoreApplication::processEvents();
    if (cancelar_) break;
    // A product that would pass the page's last line starts the next page.
    if (LinhaImpressao + 1 > linhas) {
      SaltarPagina(F);
      ImprimirCabecalho(F, colunas);
    }
    const int linha = LinhaImpressao + 1;
    EscreverNaPosicao(1, linha, tMer->FieldByName(QStringLiteral("CodBar"))->AsString(), F);
    EscreverNaPosicao(15, linha, tMer->FieldByName(QStringLiteral("mer"))->AsString().left(60), F);
    EscreverNaPosicao(66, linha, tMer->FieldByName(QStringLiteral("Uni"))->AsString(), F);
    EscreverNaPosicao(70, linha,
                      FormatarValorItem(QStringLiteral("%9n"), tMer->FieldByName(QStringLiteral("EstEst"))->AsCurrency()),
                      F);
  }
  SaltarPagina(F);
}

void TMovComRep::bImpClick() {
  if (imprimindo_) {
    cancelar_ = true;
    return;
  }
  if (!consultado_ || FornecedorAtual() == 0) return;
  const bool todos =
      ExibirMensagem(QStringLiteral("Imprimir"), QStringLiteral("Imprimir todos os fornecedores?"), 2, 2) == 1;
  cbFilMer->setChecked(true);
  TAssRel assistente;
  std::unique_ptr<SaidaTexto> saida;
  int colunas = 0, linhas = 0;
  if (!assistente.LerConfiguracaoRelatorio(PastaSistema, QStringLiteral("config.ini"), SecaoImpressao(), saida,
                                           {&colunas, &linhas}, 2))
    return;
  imprimindo_ = true;
  cancelar_ = false;
  bImp->setText(QStringLiteral("Cancelar"));
  TravarDuranteImpressao(true);
  QIODevice& F = saida->Dispositivo();
  ImprimirCabecalho(F, colunas);
  try {
    if (todos) qFor->First();
    // A cancelled print stops after the listing it cut: the suppliers after
    // it get no empty pages.
    for (bool fim = false; !fim && !cancelar_;) {
      const bool ultimo = !todos || qFor->RecNo() >= qFor->RecordCount();
      ImprimirFornecedor(F, colunas, linhas);
      fim = ultimo;
      if (!fim && !cancelar_) {
        qFor->Next();
        ImprimirCabecalho(F, colunas);
      }
    }
    saida->Fechar();
  } catch (...) {
    TravarDuranteImpressao(false);
    throw;
  }
  TravarDuranteImpressao(false);
}

// While the print walks the suppliers and products, only "Cancelar"
// answers: a click elsewhere would move the lists under it.
void TMovComRep::TravarDuranteImpressao(bool travar) {
  for (QWidget* w : std::initializer_list<QWidget*>{eCodRep, eDat, bCon, cbFilMer, gFor, gMer, bInsFor, bExcFor,
                                                    bInsMer, bExcMer, bCfg})
    w->setEnabled(!travar);
  if (!travar) {
    cbFilMer->setEnabled(consultado_);
    imprimindo_ = false;
    bImp->setText(QStringLiteral("&Imprime"));
  }
}
