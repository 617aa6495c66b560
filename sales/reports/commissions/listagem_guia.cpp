#include "sales/reports/commissions/listagem_guia.h"

#include <QCoreApplication>

#include "foundation/impressao/posicao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"

namespace {
const int kLarguraListagemGuia = 135;

void Proxima(QIODevice& F, int coluna, const QString& texto) { EscreverNaPosicao(coluna, LinhaImpressao + 1, texto, F); }
void Aqui(QIODevice& F, int coluna, const QString& texto) { EscreverNaPosicao(coluna, LinhaImpressao, texto, F); }

QString DataCurta(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }

void CabecalhoComissaoGuia(QIODevice& F, const OpcoesListagemGuia& o) {
  Aqui(F, 1, QCoreApplication::applicationName());
  Aqui(F, 120, QStringLiteral("Data: ") + Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  Proxima(F, 1, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  Proxima(F, 1, o.titulo);
  Aqui(F, 129, QStringLiteral("Pág: ") + QString::number(PaginaImpressao).rightJustified(2, u'0'));
  Proxima(F, 1, QString(kLarguraListagemGuia, u'='));
  if (o.preDatado) {
    Proxima(F, 1, QStringLiteral("Lista de Ficha de Guia pendentes"));
    Proxima(F, 1, QStringLiteral("Pre-Datado: ") + o.preDatado->first + QStringLiteral(" a ") + o.preDatado->second);
    Proxima(F, 1, QString(kLarguraListagemGuia, u'='));
  }
  Proxima(F, 1,
          QStringLiteral("Numero  Guia                           Pedido Ficha   Cliente                        VlrCheque "
                         "DtCompra DtChPre    %Com  VlrCom Cheque"));
  Proxima(F, 1, QString(kLarguraListagemGuia, u'-'));
}

void LinhaGuia(QIODevice& F, const EntradaGuia& e) {
  Proxima(F, 1, e.NumGui);
  Aqui(F, 9, e.Gui.left(30));
  Aqui(F, 40, QString::number(e.CodPedSai));
  Aqui(F, 47, e.NumFicGui);
  Aqui(F, 55, e.Raz.left(30));
  if (e.parcial) return;
  Aqui(F, 86, FormatoNDecimal(e.Valor, 9));
  Aqui(F, 96, DataCurta(e.Dat));
  Aqui(F, 105, DataCurta(e.DatPre));
  Aqui(F, 115, FormatoNDecimal(e.Percentual, 5));
  Aqui(F, 122, FormatoNDecimal(e.Comissao, 6));
  Aqui(F, 129, e.Cheque);
}

void TotalizacaoGuia(QIODevice& F, const QList<EntradaGuia>& lista) {
  EscreverNaPosicao(1, LinhaImpressao + 2, QStringLiteral("Totalização"), F);
  Proxima(F, 1, QString(kLarguraListagemGuia, u'='));
  Proxima(F, 1, QStringLiteral("Guia                                   Total Vend   Comissao"));
  Proxima(F, 1, QString(kLarguraListagemGuia, u'-'));
  Decimal valor, comissao;
  for (const TotalGuia& t : TotaisGuia(lista)) {
    Proxima(F, 1, t.NumGui);
    Aqui(F, 9, t.Gui.left(30));
    Aqui(F, 41, FormatoNDecimal(t.Valor, 9));
    Aqui(F, 52, FormatoNDecimal(t.Comissao, 9));
    valor += t.Valor;
    comissao += t.Comissao;
  }
  Proxima(F, 1, QString(kLarguraListagemGuia, u'='));
  Proxima(F, 1, QStringLiteral("Total"));
  Aqui(F, 41, FormatoNDecimal(valor, 9));
  Aqui(F, 52, FormatoNDecimal(comissao, 9));
}
}  // namespace

void ImprimirComissaoGuia(QIODevice& F, const QList<EntradaGuia>& lista, const OpcoesListagemGuia& o) {
  CabecalhoComissaoGuia(F, o);
  for (const EntradaGuia& e : lista) {
    if (!e.marcada) continue;
    LinhaGuia(F, e);
    if (LinhaImpressao > o.linhasPagina) {
      SaltarPagina(F);
      CabecalhoComissaoGuia(F, o);
    }
  }
  TotalizacaoGuia(F, lista);
  SaltarPagina(F);
}
