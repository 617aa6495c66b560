// Searching as the person types.
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QCheckBox>
#include <QTimer>
#include <limits>

#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/consulta_pesquisa.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/fin_ger_partes.h"
#include "foundation/geral/localizar_registro.h"
#include "foundation/geral/posicao_proxima.h"
#include "foundation/texto/numeros.h"

// With "Parcial:" ticked the search waits for a pause in the typing.
void TFinGer::eFindChange() {
  if (cbPar->isChecked()) {
    gPar->setValue(0);
    tBusPar->start();
    return;
  }
  Busca();
}

void TFinGer::tBusParTimer() {
  if (!tBusPar->isActive()) return;   // a tick left over after the search
  gPar->setValue(gPar->value() + 1);
  if (gPar->value() < gPar->maximum()) return;
  tBusPar->stop();
  Busca();
}

void TFinGer::bConClick() {
  AbrirParcial = true;
  q->Close();
  Busca();
}

void TFinGer::cbCamChange() {
  AplicarOrdem();
  Busca();
}

void TFinGer::SelecionarOrdem(int indice) {
  if (indice < 0 || indice >= cbCam->count()) return;
  cbCam->setCurrentIndex(indice);
  cbCamChange();
}

// The type word of an order item's field (its first field for a list).
QString TFinGer::TipoNoDicionario(const QString& item) const {
  const QString tabela = ParteTabela(item).isEmpty() ? cad.tabela : ParteTabela(item);
  return dic_->Tipo(tabela, ParteCampo(item).section(u',', 0, 0));
}

void TFinGer::Busca() {
  if (IgnoreTecla) {   // the last key only moved the row
    IgnoreTecla = false;
    eFind->end(false);
    return;
  }
  const QString texto = eFind->text();
  QStringList itens = EspecOrdemAtual().split(u';', Qt::SkipEmptyParts);
  // A letter typed while ordered by a code searches by the second order.
  if (!texto.isEmpty() && !VerificarInteiro(texto) && cbCam->count() > 1 && cbCam->currentIndex() != 1) {
    const QString tipo = TipoNoDicionario(itens.value(0));
    if (tipo == QLatin1String("INTEGER") || tipo == QLatin1String("AUTOINC")) {
      cbCam->setCurrentIndex(1);
      AplicarOrdem();
      itens = EspecOrdemAtual().split(u';', Qt::SkipEmptyParts);
    }
  }
  if (!Consultando()) {
    if (p->Active()) IrParaMaisProximo(*p, texto);
    return;
  }
  if (texto.isEmpty() || itens.isEmpty()) return;
  for (QString& i : itens) i = i.trimmed();
  const QString campo1 = ParteCampo(itens[0]);
  if (texto.size() >= NumCar) {
    bool reconsultar = !q->Active() || cbPar->isChecked();
    if (!reconsultar) {
      const TField* f = q->FindField(campo1);
      const QString atual = f && !q->IsEmpty() ? f->AsString() : QString();
      reconsultar = atual.left(NumCar).toUpper() != texto.left(NumCar).toUpper();
    }
    if (reconsultar) Reconsultar(itens, texto);
  }
  if (texto.size() < NumCar && q->Active() && !cad.AbrirDireto) q->Close();
  if (q->Active() && q->FindField(campo1)) LocalizarRegistro(q, {campo1}, 1, false, {texto});
}

void TFinGer::Reconsultar(const QStringList& itens, const QString& texto) {
  PedidoPesquisa pedido;
  pedido.select = select_;
  pedido.ordem = itens;
  pedido.texto = texto;
  pedido.parcial = cbPar->isChecked();
  pedido.filtrar = cad.Filtrar;
  pedido.indiceSec = cad.IndiceSec;
  const ConsultaPesquisa c = MontarConsultaPesquisa(
      pedido, [this](const QString& tabela, const QString& campo) { return dic_->TemCampo(tabela, campo); });
  q->Close();
  // The select orders by the order's first field: pages after the first
  // continue from the last row read.  A partial search matches inside the
  // texts, so no index serves it and the search that follows reads on until
  // a row begins with the text, usually to the end: it reads the result
  // whole at once instead of computing it again for every page.
  q->CampoOrdem = ParteCampo(itens.value(0));
  q->TamanhoPagina = pedido.parcial ? std::numeric_limits<int>::max() / 2 : ConsultaCursor::PaginaPadrao;
  q->SQL = c.sql.split(u'\n');
  for (int i = 0; i < c.padroes.size(); ++i) q->SetParam(QStringLiteral("pesquisa%1").arg(i + 1), c.padroes[i]);
  q->Open();
  AplicarCampos();
}
