#include "finance/receivables/movemirec.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "business/configuracao.h"
#include "business/sql_meu.h"
#include "foundation/componente.h"
#include "foundation/datas/calendario.h"
#include "foundation/db/dataset.h"
#include "foundation/extenso/extenso.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "finance/receivables/motor_recibos.h"
#include "reports/engine/rsof1.h"

QString ArquivoLayoutRecibo(bool pagar, bool temImo, int tipCodMov, bool avulso, bool bolSim) {
  QString nome;
  if (bolSim)
    nome = QStringLiteral("ImpBolSim");
  else if (pagar && temImo)
    nome = tipCodMov == 102 ? QStringLiteral("ImpRepLoc") : QStringLiteral("ImpRep");
  else if (avulso)
    nome = QStringLiteral("ImpRecAvu");
  else
    nome = tipCodMov == 102 ? QStringLiteral("ImpRecLoc") : QStringLiteral("ImpRec");
  return PastaSistema + QStringLiteral("\\ini\\") + nome + QStringLiteral(".ini");
}

void MigrarLayoutRecibo(const QString& arquivo) {
  TIni ini(arquivo);
  const QString altura = QStringLiteral("Height");
  if (ini.ReadInteger(QStringLiteral("pIniRel"), altura, 1) < 30) {
    int deslocamento = ini.ReadInteger(QStringLiteral("pCabPag"), altura, 0);
    if (deslocamento < 10) deslocamento = 125;
    ini.WriteInteger(QStringLiteral("pIniRel"), altura,
                     ini.ReadInteger(QStringLiteral("pNiv1"), altura, 0) + ini.ReadInteger(QStringLiteral("pCabPag"), altura, 0));
    for (const QString& secao : ini.ReadSections()) {
      const QString pai = QStringLiteral("Parent");
      if (ini.ReadString(secao, pai) == QLatin1String("pCabPag")) ini.WriteString(secao, pai, QStringLiteral("pIniRel"));
      if (ini.ReadString(secao, pai) == QLatin1String("pNiv1")) {
        ini.WriteString(secao, pai, QStringLiteral("pIniRel"));
        ini.WriteInteger(secao, QStringLiteral("Top"), ini.ReadInteger(secao, QStringLiteral("Top"), 0) + deslocamento);
      }
    }
  }
  ini.WriteInteger(QStringLiteral("pCabPag"), altura, 1);
  ini.WriteInteger(QStringLiteral("pNiv1"), altura, 1);
  ini.Gravar();
}

QString ExtensoRecibo(const QString& valorPago) {
  return NumeroPorExtenso(ConverterMoeda(valorPago), QStringLiteral("REAL"), QStringLiteral("REAIS"),
                          QStringLiteral("CENTAVO"), QStringLiteral("CENTAVOS"), QStringLiteral("M")) +
         Replicar(QStringLiteral(" *"), 300);
}

namespace {
template <class T>
T* NovoComponenteEmiRec(QWidget* dono, const char* nome) {
  auto* c = new T(dono);
  c->setObjectName(QLatin1String(nome));
  return c;
}

Consulta* ConsultaEmiRec(QObject* dono, const char* nome, const QString& sql) {
  auto* q = new Consulta(dono);
  q->setObjectName(QLatin1String(nome));
  q->SQL = {sql};
  q->setTag(1);   // opened by the print
  return q;
}

QString DataVarianteEmiRec(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  return v.toString();
}
}  // namespace

tmovEmiRec::tmovEmiRec(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movEmiRec"));
  SetCaption(QStringLiteral("Emissão de Recibo"));
  MontarControles();
  tcli = ConsultaEmiRec(this, "tcli",
                        QStringLiteral("select cliente.cod, cliente.fan, cliente.raz, cliente.rua, cliente.bai, "
                                       "cliente.codcid, cliente.cep, cliente.fon, cliente.fax, cliente.pes, cliente.cgc, "
                                       "cliente.ins, cidade.cid, cidade.uf from cliente "
                                       "left join cidade on cidade.cod = cliente.codcid where cliente.cod = :cod"));
  qMovEveFin = ConsultaEmiRec(this, "qMovEveFin",
                              QStringLiteral("select movevefin.*, evefin.agrrec, evefin.eve from movevefin "
                                             "left join evefin on evefin.cod = movevefin.codevefin "
                                             "where movevefin.tipmov = :TipMov and movevefin.codmov = :CodMov "
                                             "order by movevefin.cod"));
  qEveFin = ConsultaEmiRec(this, "qEveFin", QStringLiteral("select distinct agrrec from evefin order by 1"));
  qDadCon = ConsultaEmiRec(this, "qDadCon", {});
  qDadChe = ConsultaEmiRec(this, "qDadChe", {});
  qMesmoDia = ConsultaEmiRec(this, "qMesmoDia", {});
  const tRegCliCad& m = RegCli.Cadastro[EmpresaAtual];
  vTemImo = m.Imobiliaria || m.Loteamento || m.Empreendimento;
  PrepararFormulario(*this);
  cbRecAVu->setVisible(vTemImo);
  MigrarLayoutRecibo(QStringLiteral("\\ini\\ImpRec.ini"));
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [](TForm& f, TCloseAction& acao) { SalvarEstadoFormulario(f, acao); };
}

tmovEmiRec::~tmovEmiRec() = default;

void tmovEmiRec::MontarControles() {
  auto* grade = new QGridLayout(this);
  int linha = 0;
  auto campo = [&](const char* nome, const char* legenda, int coluna = 0) {
    auto* e = NovoComponenteEmiRec<QLineEdit>(this, nome);
    if (legenda) {
      auto* l = new QLabel(QString::fromUtf8(legenda), this);
      l->setBuddy(e);
      grade->addWidget(l, linha, coluna);
      grade->addWidget(e, linha, coluna + 1);
    } else {
      e->setVisible(false);
    }
    return e;
  };
  eNumRec = campo("eNumRec", "Número:");
  eValOri = campo("eValOri", "Vlr Original:", 2);
  ++linha;
  eCodDev = campo("eCodDev", "Devedor:");
  eDev = campo("eDev", nullptr);
  grade->addWidget(eDev, linha, 2);
  eDev->setVisible(true);
  eCgcDev = campo("eCgcDev", "CPF/Cnpj:", 3);
  ++linha;
  eExt = campo("eExt", "Extenso:");
  ++linha;
  eRef = campo("eRef", "Referência:");
  ++linha;
  eRef2Tex = campo("eRef2Tex", "Referencia2:");
  eRef2 = campo("eRef2", nullptr);
  grade->addWidget(eRef2, linha, 2);
  eRef2->setVisible(true);
  ++linha;
  eChe = campo("eChe", "Cheque:");
  ++linha;
  eDia = campo("eDia", "Dia:");
  eMes = campo("eMes", "Mês:", 2);
  eAno = campo("eAno", "Ano:", 4);
  ++linha;
  eEmi = campo("eEmi", "Emitente:");
  eCgcEmi = campo("eCgcEmi", "CPF/Cnpj:", 2);
  ++linha;
  eValDif = campo("eValDif", "Desconto/Juros:");
  eValPag = campo("eValPag", "Valor Pago:", 2);
  ++linha;
  eCodCat = campo("eCodCat", "Categoria:");
  // The company's name beside its code: the name is what the receipt prints.
  eCat = campo("eCat", nullptr);
  eCat->setReadOnly(true);
  eCat->setAccessibleName(QStringLiteral("Categoria"));
  grade->addWidget(eCat, linha, 2);
  eCat->setVisible(true);
  eCopRec = campo("eCopRec", nullptr);
  grade->addWidget(eCopRec, linha, 3);
  cbRecAVu = NovoComponenteEmiRec<QCheckBox>(this, "cbRecAVu");
  cbRecAVu->setText(QStringLiteral("Recibo Avulso"));
  grade->addWidget(cbRecAVu, linha, 4);
  ++linha;
  eNumBol = campo("eNumBol", nullptr);
  eDatVen = campo("eDatVen", nullptr);
  eDatPag = campo("eDatPag", nullptr);
  eFonCat = campo("eFonCat", nullptr);
  eEndCat = campo("eEndCat", nullptr);
  eCidCat = campo("eCidCat", nullptr);
  eUfCat = campo("eUfCat", nullptr);
  eCepCat = campo("eCepCat", nullptr);
  bImp = NovoComponenteEmiRec<QPushButton>(this, "bImp");
  bImp->setText(QStringLiteral("&Imprime"));
  bImp->setStatusTip(QStringLiteral("Imprime Relatório Selecionado"));
  bCon = NovoComponenteEmiRec<QPushButton>(this, "bCon");
  bCon->setText(QStringLiteral("Config. Impressão"));
  bCon->setStatusTip(QStringLiteral("Configurar o Relatório"));
  ::SetTag(bCon, 1);
  grade->addWidget(bImp, linha, 2);
  grade->addWidget(bCon, linha, 3);
  // Kept per user between receipts.
  ::SetTag(eCopRec, 1);
  ::SetTag(eCodCat, 1);
  eCopRec->setVisible(false);
  connect(eValPag, &QLineEdit::textChanged, this, [this] { eValPagChange(); });
  connect(eCodCat, &QLineEdit::textChanged, this, [this] { eCat->setText(DescricaoCategoria()); });
  connect(cbRecAVu, &QCheckBox::clicked, this, [this] { cbRecAVuClick(); });
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(bImp); });
  connect(bCon, &QPushButton::clicked, this, [this] { bImpClick(bCon); });
}

void tmovEmiRec::DefinirDatProRea(const QVariant& v) { DatProRea = DataVarianteEmiRec(v); }
void tmovEmiRec::DefinirDatFimCon(const QVariant& v) { DatFimCon = DataVarianteEmiRec(v); }

void tmovEmiRec::FormShow() {
  if (NumCopiasRecibo > 1) eCopRec->setVisible(true);
  if (eCopRec->text().trimmed().isEmpty()) eCopRec->setText(QString::number(NumCopiasRecibo));
}

void tmovEmiRec::eValPagChange() { eExt->setText(ExtensoRecibo(eValPag->text())); }

void tmovEmiRec::cbRecAVuClick() {
  const QDate hoje = Relogio::Hoje();
  eDia->setText(hoje.toString(QStringLiteral("dd")));
  eMes->setText(RetornaNomeMes(0, hoje).toLower());
  eAno->setText(QString::number(hoje.year()));
}

QString tmovEmiRec::DescricaoCategoria() const {
  bool ok = false;
  const int codigo = eCodCat->text().trimmed().toInt(&ok);
  if (!ok) return {};
  return TextoEm(ExecutarMeu(QStringLiteral("select cat from categori where cod = $1"), {codigo}), 0, 0);
}

void tmovEmiRec::AbrirDadosContrato() {
  qMovEveFin->Close();
  qMovEveFin->SetParam(QStringLiteral("TipMov"), vPagar ? 6 : 5);
  qMovEveFin->SetParam(QStringLiteral("CodMov"), vCodParRec);
  qMovEveFin->Open();
  QString sql = QStringLiteral(
      "select cliente.cod, cliente.fan, cliente.rua as endcli, contrato.datvencon, contrato.diabas, contrato.datcon, "
      "contrato.numpre, contrato.caltipalu, contrato.cod as codcon, imovel.desimo, imovel.rua, imovel.com, "
      "imovel.tipfin, imovel.taxadm, /*Cidade*/.cid, /*Cidade*/.uf from cliente "
      "left join concli on concli.codcli = cliente.cod left join contrato on contrato.cod = concli.codcon "
      "left join imovel on imovel.cod = contrato.codimo left join loteamen on loteamen.cod = imovel.codlot "
      "left join cidade on cidade.cod = loteamen.codcid left join cidade cid2 on cid2.cod = imovel.codcid "
      "where contrato.cod = :codcon");
  sql.replace(QStringLiteral("/*Cidade*/"),
              RegCli.Cadastro[EmpresaAtual].Loteamento ? QStringLiteral("cidade") : QStringLiteral("cid2"));
  qDadCon->Close();
  qDadCon->SQL = {sql};
  qDadCon->SetParam(QStringLiteral("codcon"), vCodMov);
  qDadCon->Open();
  qEveFin->Close();
  qEveFin->Open();
}

void tmovEmiRec::bImpClick(QObject* sender) {
  if (ConverterInteiro(eCopRec->text()) < 1) eCopRec->setText(QStringLiteral("1"));
  if (ConverterInteiro(eCopRec->text()) > 3) {
    ExibirMensagem(QStringLiteral("Imprimir ") + eCopRec->text() + QStringLiteral(" cópias do mesmo recibo? "),
                   QStringLiteral("Altere na tela do recibo para o número de copias desejado"), 1, 1);
    eCopRec->setFocus();
    return;
  }
  for (Consulta* q : {qMovEveFin, qDadCon, qEveFin}) q->Close();
  if (vReceber && vTipCodMov >= 101 && vTipCodMov <= 103) AbrirDadosContrato();
  visualizar = sender && ::Tag(sender) == 1;
  MotorRelatorioReceber motor(ArquivoLayoutRecibo(vPagar, vTemImo, vTipCodMov, cbRecAVu->isChecked(), vBolSim));
  ImprimeRec();
  if (visualizar) motor->ShowModal();
}
