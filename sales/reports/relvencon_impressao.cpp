// The plain-text printouts of the sales by agreement: the list with the
// agreement subtotals and the totalling, or the totalling alone.
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

#include "business/grade_celulas.h"
#include "foundation/impressao/posicao.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/frame/texto_quadro.h"
#include "sales/reports/relvencon.h"

namespace {
// "Categoria: 3 - Loja", or the word for every one when no code is typed.
QString FiltroImpRVC(const char* rotulo, const QLineEdit* codigo, const QLineEdit* descricao, const char* todos) {
  const QString c = codigo->text().trimmed();
  return QLatin1String(rotulo) + u' ' +
         (c.isEmpty() ? QString::fromUtf8(todos) : c + QStringLiteral(" - ") + descricao->text());
}
}  // namespace

void tRelVenCon::EscreverCabecalho(TextoQuadro& t, Cabecalho tipo) const {
  const int w = t.Largura();
  int linha = LinhasComunsTextoQuadro(t, windowTitle());
  t.Escrever(1, ++linha, QString(w, u'-'));
  t.Escrever(1, ++linha, QStringLiteral("Periodo..: ") + eDatIni->text() + QStringLiteral("  ") + eDatFin->text());
  t.Escrever(1, ++linha, FiltroImpRVC("Categoria:", eCodCat, eDesCat, "Todas"));
  t.Escrever(1, ++linha, FiltroImpRVC("Vendedor.:", eCodVen, eDesVen, "Todos"));
  if (tipo == Cabecalho::Totalizacao) {
    // The totalling carried to a new page starts again under its heading.
    t.Escrever(1, linha += 2, QStringLiteral("Totalização"));
    t.Escrever(1, ++linha, QString(w, u'='));
    EscreverTitulosSomas(t, ++linha);
    return;
  }
  t.Escrever(1, ++linha, QString(w, u'='));
  if (tipo == Cabecalho::Resumo) {
    EscreverTitulosSomas(t, ++linha);
    return;
  }
  ++linha;
  t.Escrever(1, linha, Celula(sg, 0, 8));
  t.Escrever(5, linha, Celula(sg, 0, 2).left(10));
  t.Escrever(17, linha, Celula(sg, 0, 3));
  t.Escrever(26, linha, Celula(sg, 0, 5));
  t.Escrever(32, linha, Celula(sg, 0, 6).left(35));
  t.Escrever(65, linha, Celula(sg, 0, 7));
  if (cbTip->isChecked()) t.Escrever(75, linha, Celula(sg, 0, 9));
  t.Escrever(1, ++linha, QString(w, u'-'));
}

void tRelVenCon::EscreverTitulosSomas(TextoQuadro& t, int linha) const {
  t.Escrever(1, linha, Celula(sgSom, 0, 0));
  t.Escrever(5, linha, Celula(sgSom, 0, 1).left(10));
  t.Escrever(17, linha, Celula(sgSom, 0, 2));
  t.Escrever(30, linha, Celula(sgSom, 0, 3));
  t.Escrever(1, linha + 1, QString(t.Largura(), u'-'));
}

void tRelVenCon::EscreverLista(TextoQuadro& t) const {
  const bool porConvenio = rgOrd->ItemIndex() == 0;
  for (int l = 1; l < sg->rowCount(); ++l) {
    const int linha = t.ProximaLinha();
    t.Escrever(1, linha, Celula(sg, l, 8));
    t.Escrever(5, linha, Celula(sg, l, 2).left(10));
    t.Escrever(17, linha, Celula(sg, l, 3));
    t.Escrever(26, linha, Celula(sg, l, 5));
    t.Escrever(32, linha, Celula(sg, l, 6).left(30));
    t.Escrever(65, linha, Celula(sg, l, 7));
    if (cbTip->isChecked()) t.Escrever(75, linha, Celula(sg, l, 9));
    const bool ultimaDoConvenio = l + 1 >= sg->rowCount() || Celula(sg, l + 1, 8) != Celula(sg, l, 8);
    if (porConvenio && ultimaDoConvenio) EscreverSubtotal(t, Celula(sg, l, 8));
  }
}

void tRelVenCon::EscreverSubtotal(TextoQuadro& t, const QString& codigo) const {
  // The totals row of the agreement's code (the sales without agreement:
  // the first row, without code).  An agreement totalled in the row of an
  // earlier one of the same name has no row of its own: its block closes
  // without totals rather than with another agreement's.
  int soma = -1;
  for (int l = 1; l < sgSom->rowCount() && soma < 0; ++l)
    if (Celula(sgSom, l, 0) == codigo) soma = l;
  if (soma < 0) return;
  t.Reservar(5);
  const int linha = t.ProximaLinha() + 1;
  if (cbTip->isChecked()) {
    t.Escrever(1, linha, QStringLiteral("Vista=>") + Celula(sgSom, soma, 4));
    t.Escrever(21, linha, QStringLiteral("Prazo=>") + Celula(sgSom, soma, 6));
  }
  t.Escrever(58, linha, QStringLiteral("Total=>") + Celula(sgSom, soma, 2));
  t.Escrever(1, linha + 2, QString(t.Largura(), u'-'));
  t.Escrever(1, linha + 3, QString());
}

void tRelVenCon::EscreverSomas(TextoQuadro& t) const {
  static const int colunas[] = {22, 32, 42, 52, 62, 72};
  for (int l = 1; l < sgSom->rowCount(); ++l) {
    const int linha = t.ProximaLinha();
    t.Escrever(1, linha, Celula(sgSom, l, 0));
    t.Escrever(5, linha, Celula(sgSom, l, 1).left(15));
    for (int c = 2; c < 8; ++c)
      if (!Celula(sgSom, l, c).isEmpty()) t.Escrever(colunas[c - 2], linha, Celula(sgSom, l, c));
  }
}

void tRelVenCon::Imprimir(bool lista) {
  Cabecalho tipo = lista ? Cabecalho::Lista : Cabecalho::Resumo;
  const auto cabecalho = [this, &tipo](TextoQuadro& t) { EscreverCabecalho(t, tipo); };
  ExecutarTextoQuadro(*this, cabecalho, [&](TextoQuadro& t) {
    if (!lista) return EscreverSomas(t);
    EscreverLista(t);
    tipo = Cabecalho::Totalizacao;
    // The totalling does not start in the last lines of a page.
    if (LinhaImpressao > t.Comprimento() - 6) {
      SaltarPagina(t.Saida());
      t.Cabecalho();
    } else {
      int linha = LinhaImpressao + 2;
      t.Escrever(1, linha, QStringLiteral("Totalização"));
      t.Escrever(1, ++linha, QString(t.Largura(), u'='));
      EscreverTitulosSomas(t, ++linha);
    }
    EscreverSomas(t);
  });
}

void tRelVenCon::bImpClick() { Imprimir(true); }

void tRelVenCon::BitBtn1Click() { Imprimir(false); }
