// "Outros Campos" of the product register: the variants of the reference
// (the hidden list sg) pivoted by colour and size (sgIte), showing the
// stock or the cost of each variant; the cost is written back into the
// variants while the product is edited.
#include <QComboBox>
#include <QHeaderView>
#include <QMap>
#include <QTableWidget>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "masterdata/products/cadmer.h"

namespace {
constexpr int kColunasSgOutCam = 15, kColCodPadOutCam = 8, kColCodTamOutCam = 9, kColPadOutCam = 10;

// The fields "Nome do Campo" offers, as the hidden list names them.
const QString kEstoqueOutCam = QStringLiteral("ESTEST");
const QString kCustoOutCam = QStringLiteral("VALCUS");
const QString kTabelaCores = QStringLiteral("padmer");

QString ChaveOutCam(const QString& codPad, const QString& codTam) { return codPad.trimmed() + u'|' + codTam.trimmed(); }

void CelulaOutCam(QTableWidget* t, int l, int c, const QString& texto) {
  auto* item = t->item(l, c);
  if (!item) t->setItem(l, c, item = new QTableWidgetItem);
  item->setText(texto);
}

QString TextoOutCam(const QTableWidget* t, int l, int c) {
  const auto* item = t->item(l, c);
  return item ? item->text() : QString();
}

// Each variant's value of the field, by colour and size.
QMap<QString, QString> ValoresOutCam(const QString& referencia, const QString& campo) {
  const ResultadoPg r =
      campo == kEstoqueOutCam
          ? ExecutarMeu(QStringLiteral("select coalesce(m.codpad, ''), coalesce(m.codtam, ''), e.estest from mercador m "
                                       "left join iteest e on e.codmer = m.cod and e.codest = $2 where m.codbar = $1"),
                        {referencia, CodEstoqueAtual})
          : ExecutarMeu(QStringLiteral("select coalesce(codpad, ''), coalesce(codtam, ''), valcus from mercador "
                                       "where codbar = $1"),
                        {referencia});
  QMap<QString, QString> valores;
  for (int i = 0; i < r.Linhas(); ++i)
    valores.insert(ChaveOutCam(TextoEm(r, i, 0), TextoEm(r, i, 1)),
                   FormatoN(static_cast<long double>(DecimalEm(r, i, 2).Bruto()) / Decimal::Escala, 7).trimmed());
  return valores;
}
}  // namespace

// The list sg: one line per variant of the reference on screen.
void tcadMer::CarregarVariantesOutrosCampos() {
  sg->clear();
  sg->setColumnCount(kColunasSgOutCam);
  sg->setRowCount(0);
  const QString referencia = referenciaGravada_;
  if (!referencia.isEmpty()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select m.cod, m.codbar, m.mer, coalesce(m.codpad, ''), coalesce(m.codtam, ''), c.padmer "
                       "from mercador m left join padmer c on c.cod = m.codpad where m.codbar = $1 order by m.cod"),
        {referencia});
    sg->setRowCount(r.Linhas());
    for (int i = 0; i < r.Linhas(); ++i) {
      for (int c = 0; c < kColunasSgOutCam; ++c) CelulaOutCam(sg, i, c, QString());
      CelulaOutCam(sg, i, 0, TextoEm(r, i, 0));
      CelulaOutCam(sg, i, 1, TextoEm(r, i, 1));
      CelulaOutCam(sg, i, 2, TextoEm(r, i, 2));
      CelulaOutCam(sg, i, 3, QStringLiteral("0"));
      CelulaOutCam(sg, i, kColCodPadOutCam, TextoEm(r, i, 3));
      CelulaOutCam(sg, i, kColCodTamOutCam, TextoEm(r, i, 4));
      CelulaOutCam(sg, i, kColPadOutCam, TextoEm(r, i, 5).trimmed());
    }
  }
  MostrarOutrosCampos();
}

void tcadMer::EscolherOutroCampo(int indice) {
  GravarOutrosCampos(referenciaGravada_);
  if (indice < 0) indice = 0;
  if (cbEscNomCam->currentIndex() != indice) {
    const QSignalBlocker bloqueio(cbEscNomCam);
    cbEscNomCam->setCurrentIndex(indice);
  }
  MostrarOutrosCampos();
}

// The pivot of sg, then each cell the variant's value (the product's own
// row: the form's current cost).
void tcadMer::MostrarOutrosCampos() {
  const int indice = std::max(cbEscNomCam->currentIndex(), 0);
  GerarGradeTamanhos(sg, sgIte, false, 1, kColCodPadOutCam, kColunasSgOutCam, kColCodTamOutCam, 3, -1, -1, 5, -1);
  for (int c = 0; c < kColunasSgOutCam && c < sgIte->columnCount(); ++c)
    sgIte->setColumnHidden(c, c != kColCodPadOutCam && c != kColPadOutCam);
  if (sgIte->columnCount() > kColPadOutCam) {
    sgIte->setColumnWidth(kColCodPadOutCam, 50);
    sgIte->setColumnWidth(kColPadOutCam, 120);
    // The pivot keeps the hidden list's headings, which has none: the two
    // columns of the colour take the captions of the colour register.
    const LeituraDicionario dic;
    sgIte->setHorizontalHeaderItem(kColCodPadOutCam, new QTableWidgetItem(dic.Rotulo(kTabelaCores, QStringLiteral("cod"))));
    sgIte->setHorizontalHeaderItem(kColPadOutCam, new QTableWidgetItem(dic.Rotulo(kTabelaCores, QStringLiteral("PadMer"))));
  }
  const QString campo = cbNomCam->itemText(indice);
  const QMap<QString, QString> valores = ValoresOutCam(referenciaGravada_, campo);
  const bool proprio = p->Active() && !p->IsEmpty() && campo == kCustoOutCam;
  const QString chavePropria = proprio ? ChaveOutCam(p->FieldByName(QStringLiteral("CodPad"))->AsString(),
                                                     p->FieldByName(QStringLiteral("CodTam"))->AsString())
                                       : QString();
  for (int c = kColunasSgOutCam; c < sgIte->columnCount(); ++c) {
    sgIte->setColumnWidth(c, 75);
    const QString tamanho = sgIte->horizontalHeaderItem(c) ? sgIte->horizontalHeaderItem(c)->text() : QString();
    for (int l = 0; l < sgIte->rowCount(); ++l) {
      const QString chave = ChaveOutCam(TextoOutCam(sgIte, l, kColCodPadOutCam), tamanho);
      QString texto = valores.value(chave);
      if (proprio && chave == chavePropria)
        texto = FormatoN(static_cast<long double>(p->FieldByName(QStringLiteral("ValCus"))->AsCurrency().Bruto()) /
                             Decimal::Escala,
                         7)
                    .trimmed();
      CelulaOutCam(sgIte, l, c, valores.contains(chave) ? texto : QString());
    }
  }
  UltEscNomCam = indice;
  sgIte->setEditTriggers(OutroCampoEditavel() ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

bool tcadMer::OutroCampoEditavel() const {
  return UltEscNomCam >= 0 && p->Editando() && cbNomCam->itemText(UltEscNomCam) == kCustoOutCam;
}

void tcadMer::GravarOutrosCampos(const QString& referencia) {
  if (!OutroCampoEditavel() || referencia.isEmpty()) return;
  const QString chavePropria = ChaveOutCam(p->FieldByName(QStringLiteral("CodPad"))->AsString(),
                                           p->FieldByName(QStringLiteral("CodTam"))->AsString());
  for (int c = kColunasSgOutCam; c < sgIte->columnCount(); ++c) {
    const QString tamanho = sgIte->horizontalHeaderItem(c) ? sgIte->horizontalHeaderItem(c)->text() : QString();
    for (int l = 0; l < sgIte->rowCount(); ++l) {
      const QString texto = TextoOutCam(sgIte, l, c).trimmed();
      if (texto.isEmpty()) continue;
      const Decimal valor = ConverterMoeda(texto);
      const QString codPad = TextoOutCam(sgIte, l, kColCodPadOutCam).trimmed();
      if (ChaveOutCam(codPad, tamanho) == chavePropria) {
        p->FieldByName(QStringLiteral("ValCus"))->SetAsCurrency(valor);
        continue;
      }
      ExecutarMeu(QStringLiteral("update mercador set valcus = $1 where codbar = $2 and coalesce(codpad, '') = $3 "
                                 "and coalesce(codtam, '') = $4"),
                  {valor.TextoSimples(), referencia, codPad, tamanho.trimmed()});
    }
  }
}
