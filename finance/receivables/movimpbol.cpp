#include "finance/receivables/movimpbol.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <memory>
#include <type_traits>

#include "business/bloqueio_parcelas.h"
#include "business/boletos.h"
#include "business/sql_meu.h"
#include "finance/collection/alteracao_boleto.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/motor_recibos.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/paineis.h"
#include "reports/engine/rsof1.h"

namespace {
const QString kArquivoImpBol = QStringLiteral("\\ini\\mImpBol.ini");
const QString kSecaoTiposImpBol = QStringLiteral("TiposBoletos");

QString SecaoInstrucoesImpBol(const QString& layout) { return layout + QStringLiteral(".Instrucoes"); }

template <class T>
T* NovoImpBol(QWidget* dono, const char* nome, const QString& texto = {}) {
  auto* c = new T(dono);
  c->setObjectName(QLatin1String(nome));
  if constexpr (std::is_base_of_v<QPushButton, T>) c->setText(texto);
  return c;
}

// The OK and Cancel of a panel shown as a dialog.
void BotoesPainelImpBol(QWidget* painel, QGridLayout* grade, int linha) {
  auto* ok = new QPushButton(QStringLiteral("OK"), painel);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), painel);
  QObject::connect(ok, &QPushButton::clicked, painel, [painel] { FecharComResultado(*FormularioDe(painel), mrOk); });
  QObject::connect(cancelar, &QPushButton::clicked, painel,
                   [painel] { FecharComResultado(*FormularioDe(painel), mrCancel); });
  grade->addWidget(ok, linha, 0);
  grade->addWidget(cancelar, linha, 1);
}
}  // namespace

QString ProximoNumeroBoletoLayout(const QString& layout, const QString& numero) {
  const QString proximo = IncrementarNossoNumero(numero, layout.left(3).toInt());
  if (!proximo.isEmpty()) return proximo;
  const qlonglong n = numero.trimmed().toLongLong() + 1;
  return QStringLiteral("%1").arg(n, static_cast<int>(numero.trimmed().size()), 10, QLatin1Char('0'));
}

TmovImpBol::TmovImpBol(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movImpBol"));
  SetCaption(QStringLiteral("Impressão de Boletos de Cobrança"));
  auto* grade = new QGridLayout(this);
  cbTipBol = NovoImpBol<QComboBox>(this, "cbTipBol");
  Button1 = NovoImpBol<QPushButton>(this, "Button1", QStringLiteral("+"));
  eNumBol = NovoImpBol<QLineEdit>(this, "eNumBol");
  eNumBol->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eNumBol));
  eOutAcr = NovoImpBol<QLineEdit>(this, "eOutAcr");
  DBGrid1 = NovoImpBol<TDBGrid>(this, "DBGrid1");
  BitBtn3 = NovoImpBol<QPushButton>(this, "BitBtn3", QStringLiteral("Imprimir Atual"));
  BitBtn8 = NovoImpBol<QPushButton>(this, "BitBtn8", QStringLiteral("Imprimir Todas"));
  BitBtn9 = NovoImpBol<QPushButton>(this, "BitBtn9", QStringLiteral("Conf. Impr."));
  Button2 = NovoImpBol<QPushButton>(this, "Button2", QStringLiteral("Instruções"));
  BitBtn5 = NovoImpBol<QPushButton>(this, "BitBtn5", QStringLiteral("Alterar Num. Boleto"));
  grade->addWidget(new QLabel(QStringLiteral("Layout para Impressão::"), this), 0, 0);
  grade->addWidget(cbTipBol, 0, 1);
  grade->addWidget(Button1, 0, 2);
  grade->addWidget(new QLabel(QStringLiteral("Próximo Número do Boleto:"), this), 1, 0);
  grade->addWidget(eNumBol, 1, 1);
  grade->addWidget(new QLabel(QStringLiteral("Outros Acréscimos:"), this), 2, 0);
  grade->addWidget(eOutAcr, 2, 1);
  grade->addWidget(DBGrid1, 3, 0, 1, 5);
  int coluna = 0;
  for (QPushButton* b : {BitBtn3, BitBtn8, BitBtn9, Button2, BitBtn5}) grade->addWidget(b, 4, coluna++);

  eCodBan = new QLineEdit;
  eCodBan->setObjectName(QStringLiteral("eCodBan"));
  eNomBol = new QLineEdit;
  eNomBol->setObjectName(QStringLiteral("eNomBol"));
  pAdiBol = Painel("pAdiBol", {new QLabel(QStringLiteral("Banco:")), eCodBan, new QLabel(QStringLiteral("Nome Layout:")),
                               eNomBol});
  mIns = new QPlainTextEdit;
  mIns->setObjectName(QStringLiteral("mIns"));
  pIns = Painel("pIns", {mIns});
  eNumBloAlt = new QLineEdit;
  eNumBloAlt->setObjectName(QStringLiteral("eNumBloAlt"));
  eMotBloAlt = new QLineEdit;
  eMotBloAlt->setObjectName(QStringLiteral("eMotBloAlt"));
  eMotBloAlt->setMaxLength(20);
  pBloAlt = Painel("pBloAlt", {new QLabel(QStringLiteral("Boleto:")), eNumBloAlt, new QLabel(QStringLiteral("Motivo:")),
                               eMotBloAlt});

  {
    TIni ini(kArquivoImpBol);
    cbTipBol->addItems(ini.ReadSection(kSecaoTiposImpBol));
  }
  if (cbTipBol->count() == 1) {
    cbTipBol->setCurrentIndex(0);
    cbTipBolChange();
  } else {
    cbTipBol->setCurrentIndex(-1);
  }
  connect(cbTipBol, &QComboBox::currentIndexChanged, this, [this] { cbTipBolChange(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
  connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { FormClose(); };
}

TmovImpBol::~TmovImpBol() = default;

QWidget* TmovImpBol::Painel(const char* nome, std::initializer_list<QWidget*> filhos) {
  auto* painel = new QWidget(this);
  painel->setObjectName(QLatin1String(nome));
  auto* grade = new QGridLayout(painel);
  int linha = 0;
  for (auto i = filhos.begin(); i != filhos.end(); ++i) {
    if (qobject_cast<QLabel*>(*i) && std::next(i) != filhos.end()) {
      grade->addWidget(*i, linha, 0);
      grade->addWidget(*++i, linha++, 1);
    } else {
      grade->addWidget(*i, linha++, 0, 1, 2);
    }
  }
  BotoesPainelImpBol(painel, grade, linha);
  painel->hide();
  return painel;
}

TcadRec* TmovImpBol::Registro() const {
  const TDataSource* fonte = DBGrid1->DataSource();
  return fonte && fonte->DataSet() ? qobject_cast<TcadRec*>(FormularioDe(fonte->DataSet())) : nullptr;
}

void TmovImpBol::FormShow() {
  if (TcadRec* r = Registro())
    if (TField* f = r->tParRec->FindField(QStringLiteral("NumBlo"))) {
      f->Visible = true;
      DBGrid1->SetDataSource(DBGrid1->DataSource());   // the columns again
    }
}

void TmovImpBol::FormClose() {
  if (TcadRec* r = Registro())
    if (TField* f = r->tParRec->FindField(QStringLiteral("NumBlo"))) f->Visible = false;
  TIni ini(kArquivoImpBol);
  for (int i = 0; i < cbTipBol->count(); ++i)
    if (ini.ReadString(kSecaoTiposImpBol, cbTipBol->itemText(i)).isEmpty())
      ini.WriteString(kSecaoTiposImpBol, cbTipBol->itemText(i), {});
}

void TmovImpBol::cbTipBolChange() {
  const QString layout = cbTipBol->currentText();
  TIni ini(kArquivoImpBol);
  eNumBol->setText(ini.ReadString(kSecaoTiposImpBol, layout));
  QStringList linhas;
  for (int i = 0; i <= 6; ++i) linhas << ini.ReadString(SecaoInstrucoesImpBol(layout), QString::number(i));
  mIns->setPlainText(linhas.join(u'\n'));
}

void TmovImpBol::Button1Click() {
  if (ExibirPainelModal(pAdiBol, QStringLiteral("Acidionar Layout de Boleto"), QStringLiteral("fAdiBol")) != mrOk)
    return;
  cbTipBol->addItem(QStringLiteral("%1").arg(eCodBan->text().trimmed().toInt(), 3, 10, QLatin1Char('0')) +
                    QLatin1Char('-') + eNomBol->text().trimmed());
}

void TmovImpBol::Button2Click() {
  if (ExibirPainelModal(pIns, QStringLiteral("Alterar Instruções do Boleto"), QStringLiteral("fIns")) != mrOk) return;
  const QStringList linhas = mIns->toPlainText().split(u'\n');
  TIni ini(kArquivoImpBol);
  for (int i = 0; i <= 6; ++i)
    ini.WriteString(SecaoInstrucoesImpBol(cbTipBol->currentText()), QString::number(i), linhas.value(i));
}

void TmovImpBol::BitBtn3Click() {
  selecionada = true;
  visualizar = false;
  Imprimir();
}

void TmovImpBol::BitBtn8Click() {
  selecionada = false;
  visualizar = false;
  Imprimir();
}

void TmovImpBol::BitBtn9Click() {
  selecionada = false;
  visualizar = true;
  Imprimir();
}

void TmovImpBol::Imprimir() {
  const QString antes = eNumBol->text();
  MotorRelatorioReceber motor(PastaSistema + QStringLiteral("\\ini\\") + cbTipBol->currentText() +
                              QStringLiteral(".ini"));
  motor->Proc = [this] { ImprimirBoletos(); };
  ImprimirBoletos();
  if (visualizar) motor->ShowModal();
  // A run that gave numbers keeps the next one, the set-up run too:
  // otherwise the next run would give the same numbers again.
  if (eNumBol->text() != antes) GravarProximoNumero();
}

void TmovImpBol::GravarProximoNumero() {
  TIni ini(kArquivoImpBol);
  ini.WriteString(kSecaoTiposImpBol, cbTipBol->currentText(), eNumBol->text());
}

void TmovImpBol::ImprimirBoletos() {
  TcadRec* r = Registro();
  if (!r) return;
  tRelSof1& rel = *RelSof1;
  auto cliente = std::make_unique<Consulta>();
  cliente->SQL = {QStringLiteral("select * from cliente where cod = :cod")};
  cliente->SetParam(QStringLiteral("cod"), r->p->FieldByName(QStringLiteral("codcli"))->AsInteger());
  cliente->Open();
  if (cliente->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Duplicata"), QStringLiteral("Cliente não encontrado"), 1, 1);
    return;
  }
  auto cidade = std::make_unique<Consulta>();
  cidade->SQL = {QStringLiteral("select * from cidade where cod = :cod")};
  cidade->SetParam(QStringLiteral("cod"), cliente->FieldByName(QStringLiteral("codcid"))->AsInteger());
  cidade->Open();
  if (cidade->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao Imprimir Duplicata"), QStringLiteral("Cidade não encontrada"), 1, 1);
    return;
  }
  const int receber = r->p->FieldByName(QStringLiteral("cod"))->AsInteger();
  const Decimal total =
      DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(vlrpag), 0) from parrec where codrec = $1"), {receber}), 0, 0);
  Tabela* parcelas = r->tParRec;
  rel.ImprimeCabecalho(visualizar, {r->p, parcelas, cidade.get(), cliente.get()}, {}, {});
  const QStringList instrucoes = mIns->toPlainText().split(u'\n');
  auto boleto = [&] {
    if (parcelas->FieldByName(QStringLiteral("pag"))->AsInteger() >= 1) return;
    // Taken again on the row as stored now: one received at another
    // workstation since the register read it gets no slip and no number.
    parcelas->Edit();
    if (parcelas->FieldByName(QStringLiteral("pag"))->AsInteger() >= 1) {
      parcelas->Cancel();
      return;
    }
    rel.ImpArray({QStringLiteral("ValorTotal"), QStringLiteral("OutAcr"), QStringLiteral("Ins1"), QStringLiteral("Ins2"),
                  QStringLiteral("Ins3"), QStringLiteral("Ins4"), QStringLiteral("Ins5"), QStringLiteral("Ins6")},
                 {FormatoN(static_cast<long double>(total.ParaDouble())), eOutAcr->text(), instrucoes.value(0),
                  instrucoes.value(1), instrucoes.value(2), instrucoes.value(3), instrucoes.value(4),
                  instrucoes.value(5)},
                 rel.pNiv1);
    parcelas->FieldByName(QStringLiteral("NumBlo"))->SetAsString(eNumBol->text());
    parcelas->FieldByName(QStringLiteral("DatEmiBlo"))->SetAsDate(Relogio::Hoje());
    parcelas->Post();
    eNumBol->setText(ProximoNumeroBoletoLayout(cbTipBol->currentText(), eNumBol->text()));
  };
  if (selecionada) {
    boleto();
  } else {
    for (parcelas->First(); !parcelas->Eof(); parcelas->Next()) boleto();
  }
  rel.finalizar(true);
}

void TmovImpBol::BitBtn5Click() {
  TcadRec* r = Registro();
  if (!r || !r->tParRec->Active() || r->tParRec->IsEmpty()) return;
  Tabela* parcelas = r->tParRec;
  const QString antigo = parcelas->FieldByName(QStringLiteral("NumBlo"))->AsString().trimmed();
  eNumBloAlt->setText(antigo);
  eMotBloAlt->clear();
  if (ExibirPainelModal(pBloAlt, QStringLiteral("Alterando/Excluindo Boleto"), QStringLiteral("fBloAlt")) != mrOk)
    return;
  const QString novo = eNumBloAlt->text().trimmed();
  const long long parcela = parcelas->FieldByName(QStringLiteral("Cod"))->AsString().toLongLong();
  const QDate hoje = Relogio::Hoje();
  const QString titulo = QStringLiteral("Alterando/Excluindo Boleto");
  try {
    TransacaoGuarda t;
    // The slip the user saw is the one replaced: changed or the instalment
    // deleted at another workstation while the panel was up, nothing is
    // written (the change log would name the wrong old slip).
    const ResultadoPg atual = ExecutarMeu(
        QStringLiteral("select coalesce(trim(numblo), '') from parrec where cod = $1 for update"), {parcela});
    if (atual.Linhas() == 0) throw RecusaSobBloqueio{titulo, TextoParcelaExcluidaOutraEstacao(parcela), 1};
    if (TextoEm(atual, 0, 0) != antigo)
      throw RecusaSobBloqueio{titulo,
                              QStringLiteral("O boleto desta parcela foi alterado em outra estação para ") +
                                  (TextoEm(atual, 0, 0).isEmpty() ? QStringLiteral("nenhum") : TextoEm(atual, 0, 0)) +
                                  QStringLiteral(".|Confira antes de alterar."),
                              1};
    ExecutarMeu(QStringLiteral("update dadcobrec set car = null where codparrec = $1"), {parcela});
    ExecutarMeu(QStringLiteral("update parrec set datemiblo = $2, gerrem = null, valblopro = vlrpag, numblo = $3 "
                               "where cod = $1"),
                {parcela, novo.isEmpty() ? QVariant() : QVariant(hoje), novo.isEmpty() ? QVariant() : QVariant(novo)});
    RegistrarAlteracaoBoleto(antigo, r->p->FieldByName(QStringLiteral("codcli"))->AsString(),
                             r->eFan->text(), r->p->FieldByName(QStringLiteral("cod"))->AsString(),
                             parcelas->FieldByName(QStringLiteral("VlrPag"))->AsCurrency().Formatar(2, false),
                             parcelas->FieldByName(QStringLiteral("DatVen"))->AsString(), eMotBloAlt->text(), novo);
    ExecutarMeu(QStringLiteral("delete from bloalt where datalt < $1"), {hoje.addDays(-700)});
    t.Confirmar();
  } catch (const RecusaSobBloqueio& recusa) {
    MostrarRecusaSobBloqueio(recusa);
  }
  parcelas->Refresh();
  if (r->tDadCobRec->Active()) r->tDadCobRec->Refresh();
}
