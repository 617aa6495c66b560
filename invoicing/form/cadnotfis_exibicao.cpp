// What the nota fiscal form shows as the current note changes: the nature
// of the operation from the CFOPs, the access key, the status and its
// timer, the cancellation reason, the editability of the controls; the
// search by number, the entry/exit choice, the freight-mode texts, the
// listing and the range printing.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>

#include "business/chave_acesso.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/status_nota.h"
#include "invoicing/nfe/arquivo_envio.h"

namespace {
// The freight modes drawn by their texts.
class DelegadoSitFre : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& valor, const QLocale&) const override {
    bool ok = false;
    const int codigo = valor.toString().trimmed().toInt(&ok);
    return ok ? TextoSitFre(codigo) : QString();
  }
};

// The closed list shows the text of the chosen mode as well, not its code.
struct AcessoCombo : QComboBox {
  using QComboBox::initStyleOption;
};

class DesenhoSitFre : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* combo = qobject_cast<QComboBox*>(objeto);
    if (!combo || evento->type() != QEvent::Paint) return false;
    QStylePainter pintor(combo);
    pintor.setPen(combo->palette().color(QPalette::Text));
    QStyleOptionComboBox opcao;
    (combo->*(&AcessoCombo::initStyleOption))(&opcao);
    bool ok = false;
    const int codigo = combo->currentText().trimmed().toInt(&ok);
    opcao.currentText = ok ? TextoSitFre(codigo) : QString();
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
    return true;
  }
};

bool EditandoNota(const TDataSet& ds) { return ds.Editando(); }

// The value columns whose change recomputes the net value.
bool CampoDoValorLiquido(const QString& campo) {
  for (const char* nome : {"ValFre", "ValSeg", "ValOut", "ValDes", "ValCom"})
    if (campo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

void FormNotaFiscal::dspDataChange(const QString& campo) {
  if (semMudanca_ || !p->Active()) return;
  if (campo.compare(QLatin1String("CFOP"), Qt::CaseInsensitive) == 0) {
    if (EditandoNota(*p)) MontarNatureza();
    eCfoChange();
  }
  if (CampoDoValorLiquido(campo) && EditandoNota(*p)) pValFreValidate();
  if (campo.compare(QLatin1String("CodCatCfo"), Qt::CaseInsensitive) == 0) pCatCfoChange();
  if (!campo.isEmpty()) return;
  AbrirItens();
  MostrarColunasImportacao();
  const bool editando = EditandoNota(*p);
  eCodFor_ntra->setReadOnly(!editando);
  if (!editando) eCodFor_ntra->clear();
  const EstadoNota e = Estado();
  if (e.sitNfe == 1 && !tSitNfe->isActive()) tSitNfe->start();
  if (e.sitNfe != 1) tSitNfe->stop();
  lSitNfe->setText(pSitNfeGetText());
  const bool vazio = p->IsEmpty();
  cbCan->setChecked(!vazio && p->FieldByName(QStringLiteral("Can"))->AsInteger() == 1);
  cbImp->setChecked(!vazio && p->FieldByName(QStringLiteral("Imp"))->AsInteger() == 1);
  MostrarChave();
  eDat->setEnabled(false);
  eDat->setToolTip(eDat->text());
  MostrarMotivoCancelamento();
  MostrarParcelas();
  Somar();
}

// The items of the current note.
void FormNotaFiscal::AbrirItens() {
  const int c = p->IsEmpty() ? -1 : p->FieldByName(QStringLiteral("c"))->AsInteger();
  if (qIte->Active() && c == itensDe_) return;
  itensDe_ = c;
  qIte->Close();
  qIte->SetParam(QStringLiteral("c"), c);
  qIte->Open();
}

// NatOpe from the CFOPs of the note, each nature after a "/".
void FormNotaFiscal::MontarNatureza() {
  semMudanca_ = true;
  QString natureza;
  for (const QString& cfo : p->FieldByName(QStringLiteral("CFOP"))->AsString().split(u'/', Qt::SkipEmptyParts)) {
    QStringList resultado;
    const int r = BuscarRegistroPorChave(QStringLiteral("cfo"), {QStringLiteral("cfo")}, resultado,
                                         {QStringLiteral("DesNotFis")}, {cfo.trimmed()});
    if (r < 0) {
      ExibirMensagem(QStringLiteral("Erro ao localizar CFO"), UltimoErroBusca(), 1, 1);
      continue;
    }
    if (r == 0 || resultado.isEmpty()) continue;
    const QString linha = resultado.first();
    if (!natureza.isEmpty()) natureza += u'/';
    natureza += linha.mid(linha.indexOf(u'=') + 1);
  }
  p->FieldByName(QStringLiteral("NatOpe"))->SetAsString(natureza);
  semMudanca_ = false;
}

// The access key of an NF-e or NFC-e (its numeric code, or the number for a
// note without one), or the city's number of a service note.  The key is
// built with the normal emission type; an own note emitted in contingency
// is archived under its contingency key, which then is the note's key for
// printing, cancelling, letters and e-mail.
void FormNotaFiscal::MostrarChave() {
  if (p->IsEmpty()) return eChaAceNfe->clear();
  const QString modelo = gModNotFis.trimmed();
  if (modelo != QLatin1String("55") && modelo != QLatin1String("65")) {
    eChaAceNfe->setText(p->FieldByName(QStringLiteral("NumNFS"))->AsString());
    return;
  }
  const bool recebida = p->FieldByName(QStringLiteral("ProTer"))->AsString().trimmed() == QLatin1String("T");
  const QString cnpj = recebida ? p->FieldByName(QStringLiteral("CGC"))->AsString() : Pg.NFeCnpj;
  const QString ser = p->FieldByName(QStringLiteral("Ser"))->AsString().trimmed();
  QString chave;
  MontarChaveAcessoNFe(chave, Pg.NFeUf, p->FieldByName(QStringLiteral("CodNumChaAce"))->AsString().trimmed().toInt(),
                       modelo.toInt(), ser.isEmpty() ? 1 : ser.toInt(), p->FieldByName(QStringLiteral("Cod"))->AsInteger(),
                       p->FieldByName(QStringLiteral("DatEmi"))->AsDate(), cnpj);
  // A note never sent has no archive to look for.
  if (!recebida && Estado().sitNfe > 0 && !QFile::exists(ArquivoXmlEnvio(vPasNot, chave))) {
    const QString contingencia = ChaveArquivadaOutraEmissao(vPasNot, chave);
    if (!contingencia.isEmpty()) chave = contingencia;
  }
  eChaAceNfe->setText(chave);
}

void FormNotaFiscal::MostrarMotivoCancelamento() {
  pAviCan->setVisible(false);
  const int sit = Estado().sitNfe;
  if (sit != 5 && sit != 6) return;
  const QString motivo = MotivoCan(eChaAceNfe->text(), sit, vPasNot);
  eAviCan->setText(motivo);
  pAviCan->setVisible(!motivo.isEmpty());
}

void FormNotaFiscal::dspStateChange() {
  dbSitFre->setEnabled(EditandoNota(*p));
  if (!dbSitFre->view()->itemDelegate() || !dynamic_cast<DelegadoSitFre*>(dbSitFre->view()->itemDelegate())) {
    dbSitFre->view()->setItemDelegate(new DelegadoSitFre(dbSitFre));
    dbSitFre->installEventFilter(new DesenhoSitFre(dbSitFre));
  }
}

void FormNotaFiscal::cbTipMovChange() {
  const QString tipo = cbTipMov->currentText();
  const bool mostra = tipo == QLatin1String("Consignado") || tipo == QLatin1String("Requisição");
  rgEntSai->setVisible(mostra);
  if (mostra) rgEntSai->SetItemIndex(1);
}

// Enter in the search: by number (and supplier, for received notes) among
// the notes the form holds; the older form's window of the last numbers is
// removed when the number lies outside it.
void FormNotaFiscal::Localizar() {
  const QString numero = eCodNot->text().trimmed();
  const QString fornecedor = eCodFor->isVisible() ? eCodFor->text().trimmed() : QString();
  if (numero.isEmpty() || LocalizarNumero(numero, fornecedor)) return;
  if (janela_.isEmpty()) return;
  const QString filtro = p->Filter();
  const int corte = filtro.indexOf(QStringLiteral(" and cod >"));
  if (corte < 0) return;
  p->SetFilter(filtro.left(corte));
  janela_.clear();
  LocalizarNumero(numero, fornecedor);
}

bool FormNotaFiscal::LocalizarNumero(const QString& cod, const QString& fornecedor) {
  bool ok = false;
  const int numero = cod.toInt(&ok);
  if (!ok) return false;
  if (!fornecedor.isEmpty()) return p->Locate(QStringLiteral("cod;codcli"), {numero, fornecedor.toInt()});
  return p->Locate(QStringLiteral("cod"), numero);
}

void FormNotaFiscal::eDatChange() {
  if (eDat->text().contains(QStringLiteral("DEVOLUÇÃO")))
    for (QWidget* b : std::initializer_list<QWidget*>{bInsImp, bAltImp, bExcImp}) b->setVisible(true);
}

void FormNotaFiscal::tDbGridNew2CellClick(const QString& campo) {
  const bool ncm = campo.compare(QLatin1String("Ncm"), Qt::CaseInsensitive) == 0;
  if (ncm) tAceNcm->FieldByName(QStringLiteral("Ncm"))->EditMask = QStringLiteral("9999.99.99;1;_");
  tDbGridNew2->SetReadOnly(!ncm);
}

void FormNotaFiscal::ListagemNotas1Click() {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("Tlist_nota")));
  if (f) f->ShowModal();
}
