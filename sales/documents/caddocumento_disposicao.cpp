// The template's screen: the header's observation as the dictionary
// declares it, the saved layout with the user fields of the header, the
// item grid's saved column widths, and their saving on close while the
// layouts are being edited.
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>

#include "foundation/db/dataset.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/telas.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/tabulacao.h"
#include "foundation/ui/titulos_grade.h"
#include "sales/documents/caddocumento.h"

namespace {
const QString kChaveLargurasDoc = QStringLiteral("sgIte.ColWidths");

constexpr int kMargemCabecalho = 8;   // room below the header's last row

QString SecaoTelaDoc(const QWidget& form) { return form.objectName() + QStringLiteral(".layout"); }
}  // namespace

// "char(n)" limits the editor to n characters; a memo ("blob", "bytea")
// or a plain text has no limit.
void TcadDocumento::DeclararObservacao() {
  QString tipo = LeituraDicionario().Tipo(Membro.Cabecalho, QStringLiteral("obs"));
  if (tipo.isEmpty()) tipo = QStringLiteral("BLOB(1,1)");
  if (!tipo.contains(QLatin1String("CHAR"))) {
    eObs->setMaxLength(32767);
    return;
  }
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\((\\d+)")).match(tipo);
  if (m.hasMatch()) eObs->setMaxLength(m.captured(1).toInt());
}

// The header's fields are columns of the open table: it is opened for them
// and closed again, so that the form's set-up opens it with its events.
void TcadDocumento::CriarCamposUsuario() {
  QWidget* conteudo = sbDad->widget() ? sbDad->widget() : sbDad;
  const bool aberta = p->Active();
  if (!aberta) p->Open();
  CriarCamposDinamicos(*this, *dsp, *conteudo, nullptr, Membro.CamposProprios);
  if (!aberta) p->Close();
  OrdenarTabulacao(conteudo);
  // The header's rows are what a user fills: the box claims them all, the
  // item grid below giving up the room, up to half the screen.
  int fim = 0;   // before the form shows: what shows with it
  for (QWidget* w : conteudo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisibleTo(conteudo)) fim = std::max(fim, w->geometry().bottom() + 1);
  if (fim == 0) return;
  int altura = fim + kMargemCabecalho + 2 * sbDad->frameWidth();
  if (sbDad->screen()) altura = std::min(altura, sbDad->screen()->availableGeometry().height() / 2);
  sbDad->setMinimumHeight(std::max(sbDad->minimumHeight(), altura));
}

// The value the items feed shows in eValBru; a header control whose field
// the member's table lacks is left unbound and hidden with its label.
void TcadDocumento::LigarCamposDoMembro() {
  // A member without a header value shows none.
  if (Membro.Valor.isEmpty()) {
    eValBru->setProperty("DataSource", QVariant());
    eValBru->setVisible(false);
    lValBru->setVisible(false);
  }
  eValBru->setProperty("DataField", Membro.Valor.isEmpty() ? QVariant() : QVariant(Membro.Valor));
  const bool aberta = p->Active();
  if (!aberta) p->Open();
  for (TDBEdit* e : findChildren<TDBEdit*>()) {
    const QString campo = e->property("DataField").toString();
    if (campo.isEmpty() || p->FindField(campo)) continue;
    e->setProperty("DataField", QVariant());
    e->setProperty("DataSource", QVariant());
    e->setVisible(false);
    for (QWidget* l : findChildren<QWidget*>())
      if (l->property("FocusControl").toString() == e->objectName()) l->setVisible(false);
  }
  if (!aberta) p->Close();
}

void TcadDocumento::AplicarLargurasSalvas() {
  const QStringList larguras =
      TIni(QStringLiteral("\\ini\\telas.ini")).ReadString(SecaoTelaDoc(*this), kChaveLargurasDoc).split(u',', Qt::SkipEmptyParts);
  for (int c = 0; c < larguras.size() && c < sgIte->columnCount(); ++c) {
    bool ok = false;
    const int largura = larguras[c].trimmed().toInt(&ok);
    if (!ok) continue;
    sgIte->setColumnWidth(c, largura);
    sgTot->setColumnWidth(c, largura);
    MarcarLarguraSalva(*sgIte, c);
    MarcarLarguraSalva(*sgTot, c);
  }
}

void TcadDocumento::GravarDisposicao() {
  if (!EditandoLayout) return;
  if (auto* pDad = findChild<QWidget*>(QStringLiteral("pDad"))) GravarLayoutTela(*this, *pDad);
  if (!Membro.LargurasSalvas) return;
  QStringList larguras;
  for (int c = 0; c < sgIte->columnCount(); ++c) larguras << QString::number(sgIte->columnWidth(c));
  GravarValorIni(QStringLiteral("\\ini\\telas.ini"), SecaoTelaDoc(*this), kChaveLargurasDoc, larguras.join(u','));
}
