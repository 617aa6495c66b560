#include "fiscal/listings/reticar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "fiscal/listings/documentos_etiqueta.h"
#include "foundation/db/campos_lista.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_marcas.h"
#include "foundation/ui/radiogroup.h"
#include "reports/engine/rsof1.h"
#include "ui_reticar.h"

namespace {
const CampoLista kCamposEtiquetasCarga[] = {
    {"sel", TFieldType::ftBoolean, 0, " "},
    {"Cod", TFieldType::ftInteger, 0, "Código"},
    {"Cliente", TFieldType::ftString, 100, "Cliente"},
    {"Endereco", TFieldType::ftString, 80, "Endereço"},
    {"Bairro", TFieldType::ftString, 40, "Bairro"},
    {"Cidade", TFieldType::ftString, 40, "Cidade"},
    {"UF", TFieldType::ftString, 2, "UF"},
    {"CEP", TFieldType::ftString, 10, "CEP"},
    {"Fone", TFieldType::ftString, 20, "Fone"},
    {"CodMer", TFieldType::ftInteger, 0, "Cód. Merc."},
    {"Referencia", TFieldType::ftString, 20, "Referência"},
    {"Mer", TFieldType::ftString, 60, "Mercadoria"},
    {"notfis", TFieldType::ftString, 10, "Nota Fiscal"},
    {"con", TFieldType::ftString, 40, "Esposa(o)"},
    {"Qua", TFieldType::ftString, 10, ""},
    {"Cor", TFieldType::ftString, 15, ""},
    {"Des", TFieldType::ftMemo, 0, ""},
    {"QuaEti", TFieldType::ftInteger, 0, ""},
    {"Tra", TFieldType::ftString, 60, ""},
    {"Pes", TFieldType::ftString, 20, ""},
    {"Controle", TFieldType::ftString, 40, ""},
    {"Doc", TFieldType::ftString, 20, ""},
};

void DefinirCampoEtiqueta(TDataSet& t, const char* nome, const QString& valor) {
  TField* f = t.FieldByName(QLatin1String(nome));
  f->SetAsString(f->Size() > 0 ? valor.left(f->Size()) : valor);
}

bool LerInteiroEtiqueta(const QLineEdit* e, int& valor) {
  bool ok = false;
  valor = e->text().trimmed().toInt(&ok);
  return ok;
}

void RecusarValorEtiqueta(QLineEdit* e, const QString& texto) {
  ExibirMensagem(QStringLiteral("Valor digitado incorreto"), texto, 1, 1);
  e->setFocus();
  e->selectAll();
}
}  // namespace

tRelEtiCar::tRelEtiCar(QWidget* dono) : TForm(dono) {
  Ui::tRelEtiCar ui;
  ui.setupUi(this);
  tNovoLabel1 = ui.tNovoLabel1, tNovoLabel4 = ui.tNovoLabel4;
  eCodIni = ui.eCodIni, eCodFin = ui.eCodFin, eRom = ui.eRom, eNumCarCli = ui.eNumCarCli, eNumVol = ui.eNumVol;
  eTra = ui.eTra, eCon = ui.eCon, ePes = ui.ePes, eNF = ui.eNF, eCli = ui.eCli;
  rgTip = ui.rgTip, cbEtiPorProd = ui.cbEtiPorProd;
  BitBtn1 = ui.BitBtn1, BitBtn2 = ui.BitBtn2, Button1 = ui.Button1, dbgNF = ui.dbgNF;
  rgTip->SetItems({QStringLiteral("Pedido"), QStringLiteral("Venda")});
  rgTip->SetItemIndex(kPedido);
  q = std::make_unique<Consulta>();
  cdsPed = new TabelaMemoria(this);
  cdsPed->setObjectName(QStringLiteral("cdsPed"));
  AdicionarCamposLista(*cdsPed, kCamposEtiquetasCarga);
  cdsPed->Open();
  dsPed = new TDataSource(this);
  dsPed->SetDataSet(cdsPed);
  dbgNF->SetDataSource(dsPed);
  dbgNF->SetReadOnly(true);
  dbgNF->setSelectionBehavior(QAbstractItemView::SelectRows);
  MostrarMarcasComoCaixas(*dbgNF, QStringLiteral("sel"));
  connect(dbgNF, &QAbstractItemView::clicked, this, [this] { AlternarSel(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  PrepararFormulario(*this);
}

tRelEtiCar::~tRelEtiCar() = default;

void tRelEtiCar::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  tNovoLabel1->setText(tipMov_ == kNotas ? QStringLiteral("Nota:") : QStringLiteral("Pedido:"));
  for (QWidget* w : std::initializer_list<QWidget*>{tNovoLabel4, eRom, rgTip}) w->setVisible(tipMov_ != kNotas);
}

TipoDocumentoEtiqueta tRelEtiCar::TipoDocumento() const {
  if (tipMov_ == kNotas) return TipoDocumentoEtiqueta::Nota;
  return rgTip->ItemIndex() == kVenda ? TipoDocumentoEtiqueta::Venda : TipoDocumentoEtiqueta::Pedido;
}

bool tRelEtiCar::LerDocumentos(QList<DocumentoEtiqueta>& documentos) {
  FiltroEtiquetas filtro;
  filtro.tipo = TipoDocumento();
  filtro.carga = eRom->text().trimmed();
  if (!eCodIni->text().trimmed().isEmpty()) {
    int inicial = 0, final_ = 0;
    for (QLineEdit* e : {eCodIni, eCodFin})
      if (!LerInteiroEtiqueta(e, e == eCodIni ? inicial : final_)) {
        RecusarValorEtiqueta(e, QStringLiteral("Favor redigitar o código."));
        return false;
      }
    filtro.faixa = std::make_pair(inicial, final_);
  }
  AbrirDocumentosEtiqueta(*q, filtro);
  documentos = DocumentosDaConsulta(*q);
  return true;
}

void tRelEtiCar::BitBtn1Click() {
  cdsPed->Esvaziar();
  QList<DocumentoEtiqueta> documentos;
  if (!LerDocumentos(documentos)) return;
  eNumVol->setText(QStringLiteral("001"));
  cdsPed->DisableControls();
  for (const DocumentoEtiqueta& d : documentos) {
    if (cbEtiPorProd->isChecked())
      AcrescentarItens(d);
    else
      AcrescentarDocumento(d);
  }
  if (!documentos.isEmpty()) {
    eNF->setText(QString::number(documentos.last().codigo));
    eCli->setText(documentos.last().nome);
  }
  cdsPed->First();
  cdsPed->EnableControls();
  eNumVol->setFocus();
}

void tRelEtiCar::NovaLinha(const DocumentoEtiqueta& d) {
  TabelaMemoria& t = *cdsPed;
  t.Append();
  t.FieldByName(QStringLiteral("sel"))->SetAsBoolean(true);
  t.FieldByName(QStringLiteral("Cod"))->SetAsInteger(d.codigo);
  const std::pair<const char*, QString> valores[] = {
      {"Cliente", d.nome}, {"Endereco", d.rua},  {"Bairro", d.bai},        {"Cidade", d.cid},
      {"UF", d.uf},        {"CEP", d.cep},       {"Fone", d.fon},          {"con", d.con}};
  for (const auto& [campo, valor] : valores) DefinirCampoEtiqueta(t, campo, valor);
  int volumes = 0;
  LerInteiroEtiqueta(eNumVol, volumes);
  GravarDigitados(volumes);
}

void tRelEtiCar::GravarDigitados(int volumes) {
  cdsPed->FieldByName(QStringLiteral("QuaEti"))->SetAsInteger(volumes);
  const std::pair<const char*, QString> valores[] = {
      {"Tra", eTra->text()}, {"Controle", eCon->text()}, {"Pes", ePes->text()}, {"Doc", eNF->text()}};
  for (const auto& [campo, valor] : valores) DefinirCampoEtiqueta(*cdsPed, campo, valor);
}

void tRelEtiCar::AcrescentarDocumento(const DocumentoEtiqueta& d) {
  NovaLinha(d);
  if (TipoDocumento() == TipoDocumentoEtiqueta::Pedido)
    DefinirCampoEtiqueta(*cdsPed, "notfis", UltimaNotaDoPedido(d.codigo));
  cdsPed->Post();
}

void tRelEtiCar::AcrescentarItens(const DocumentoEtiqueta& d) {
  for (const ItemEtiqueta& i : ItensDocumentoEtiqueta(TipoDocumento(), d.chave)) {
    NovaLinha(d);
    cdsPed->FieldByName(QStringLiteral("CodMer"))->SetAsInteger(i.codMer);
    const std::pair<const char*, QString> valores[] = {
        {"Referencia", i.referencia}, {"Mer", i.mer}, {"Qua", i.qua}, {"Cor", i.cor}, {"Des", i.des}};
    for (const auto& [campo, valor] : valores) DefinirCampoEtiqueta(*cdsPed, campo, valor);
    cdsPed->Post();
  }
}

void tRelEtiCar::BitBtn2Click() {
  if (cdsPed->IsEmpty()) return;
  int volumes = 0;
  if (!LerInteiroEtiqueta(eNumVol, volumes) || volumes < 0) {
    RecusarValorEtiqueta(eNumVol, QStringLiteral("Favor redigitar a quantidade de etiquetas."));
    return;
  }
  cdsPed->Edit();
  GravarDigitados(volumes);
  cdsPed->Post();
  cdsPed->Next();
  eNumVol->setFocus();
}

void tRelEtiCar::AlternarSel() {
  if (cdsPed->IsEmpty()) return;
  TField* sel = cdsPed->FieldByName(QStringLiteral("sel"));
  cdsPed->Edit();
  sel->SetAsBoolean(!sel->AsBoolean());
  cdsPed->Post();
}

// The layout of the kind gives the labels their look; 0 characters for the
// customer means 100.
void tRelEtiCar::Button1Click() {
  int caracteres = 0;
  if (!LerInteiroEtiqueta(eNumCarCli, caracteres) || caracteres < 0) {
    RecusarValorEtiqueta(eNumCarCli, QStringLiteral("Favor redigitar número de caracteres para o cliente."));
    return;
  }
  if (caracteres == 0) {
    caracteres = 100;
    eNumCarCli->setText(QStringLiteral("100"));
  }
  caracteresCliente_ = caracteres;
  auto motor = std::make_unique<tRelSof1>();
  struct Soltar {
    tRelSof1*& atual;
    ~Soltar() { atual = nullptr; }
  } soltar{relatorio_};
  relatorio_ = motor.get();
  motor->Arquivo = PastaSistema + (tipMov_ == kNotas ? QStringLiteral("\\ini\\EtiCarNF.ini")
                                                     : QStringLiteral("\\ini\\EtiCarPS.ini"));
  motor->Carregar();
  ImprimeEtiCar();
  motor->ShowModal();
}
