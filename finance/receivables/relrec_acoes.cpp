// The list's actions on the marked rows: the receipt, receipts and cash
// vouchers, the hand-over to slips and to a remittance file, the
// collection report by city and the discount charge.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

#include "business/recebimento.h"
#include "business/recibos.h"
#include "business/relatorio_assistente.h"
#include "business/sql_meu.h"
#include "finance/receivables/relrec.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/registro.h"

namespace {

const QString kAbertaAcoes = QStringLiteral("não");

QString CampoAcoes(const TDataSet& ds, const char* nome) {
  return ds.FieldByName(QLatin1String(nome))->AsString().trimmed();
}

// The receipt options hold for one request only.
class OpcoesReciboAcoes {
public:
  OpcoesReciboAcoes(bool direto, bool simplificado) {
    ImprimirReciboDireto = direto;
    ReciboBoletoSimples = simplificado;
  }
  ~OpcoesReciboAcoes() {
    ImprimirReciboDireto = false;
    ReciboBoletoSimples = false;
  }
  OpcoesReciboAcoes(const OpcoesReciboAcoes&) = delete;
  OpcoesReciboAcoes& operator=(const OpcoesReciboAcoes&) = delete;
};

// Ctrl held while the mouse presses the button runs the check first.
class FiltroCtrlRelRec : public QObject {
public:
  FiltroCtrlRelRec(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}

protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress && (static_cast<QMouseEvent*>(e)->modifiers() & Qt::ControlModifier))
      acao_();
    return QObject::eventFilter(alvo, e);
  }

private:
  std::function<void()> acao_;
};

// A form of another subsystem, created by class name; none while it is not built.
std::unique_ptr<TForm> FormularioAcoes(const QString& classe) {
  if (!FormularioRegistrado(classe)) return nullptr;
  return std::unique_ptr<TForm>(CriarFormulario(classe));
}

// The account suggested for the one category of the slips.
void SugerirContaAcoes(TForm& impressao, const QString& categoria) {
  bool ok = false;
  const int cat = categoria.toInt(&ok);
  if (!ok) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from cc where codcat = $1 order by cod"), {cat});
  if (r.Linhas() == 0) return;
  if (r.Linhas() > 1)
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Existe mais de uma conta corrente com a mesma categoria. Seu usuário está "
                                  "configurado para sugerir automaticamente a conta corrente da categoria das contas. "
                                  "Portanto, o sistema irá sugerir a primeira conta corrente que localizar com a "
                                  "categoria das contas a receber. Antes de gerar os boletos, confirme as informações."),
                   4, 1);
  if (auto* conta = impressao.findChild<QLineEdit*>(QStringLiteral("eCodCc"))) conta->setText(TextoEm(r, 0, 0));
}

}  // namespace

void TRelRec::CriarMenuAcoes() {
  const auto item = [this](QMenu* menu, const QString& texto, const char* nome, void (TRelRec::*acao)()) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    connect(a, &QAction::triggered, this, [this, acao] { (this->*acao)(); });
    return a;
  };
  ImprimirBoletos1 = item(PopupMenu1, QStringLiteral("Imprimir Boletos"), "ImprimirBoletos1", &TRelRec::ImprimirBoletos1Click);
  ImprimirBoletos1->setVisible(FormularioRegistrado(QStringLiteral("trelImpBol")));
  GerarRemessa1 = item(PopupMenu1, QStringLiteral("Gerar Remessa"), "GerarRemessa1", &TRelRec::GerarRemessa1Click);
  GerarRemessa1->setVisible(FormularioRegistrado(QStringLiteral("tExpRem")));
  ImprimirCarne1 = item(PopupMenu1, QStringLiteral("Imprimir Carne"), "ImprimirCarne1", &TRelRec::ImprimirCarne1Click);
  ReParcelar1 = item(PopupMenu1, QStringLiteral("Re-Parcelar"), "ReParcelar1", &TRelRec::ReParcelar1Click);
  ReParcelar1->setVisible(FormularioRegistrado(QStringLiteral("TmovConPag")));
  QMenu* relatorios = Relatorios1->menu();
  Cobranca1 = item(relatorios, QStringLiteral("Cobrança por Cidade"), "Cobranca1", &TRelRec::CobrancaClick);
}

void TRelRec::LigarAcoes() {
  for (QPushButton* b : {BitBtn4, BitBtn56, bPag}) b->show();
  connect(bPag, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  bPag->installEventFilter(new FiltroCtrlRelRec(bPag, [this] { VerificarAcrescimosBitBtn5(); }));
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(BitBtn56, &QPushButton::clicked, this, [this] { BitBtn56Click(); });
  connect(eTaxMen, &QLineEdit::textChanged, this, [this] { CalculaTributos(); });
  dgnLis->ValidateSelection = [this] { return TestaRegistro(); };
}

bool TRelRec::TestaRegistro() { return vTesReg.Testar(*cdLis); }

void TRelRec::PrepararTesteRecebimento() {
  vTesReg.TemCheDev = false;
  vTesReg.vCodCli = 0;
  vTesReg.vCobIni = false;
  vTesReg.verificarPlano = !VerificarPermissao(QStringLiteral("RecSemPlaCon"), QStringLiteral("CadRec"));
  vTesReg.imobiliario = imobiliario_;
  vTesReg.hoje = Relogio::Agora().date();
}

void TRelRec::BitBtn5Click() {
  PrepararTesteRecebimento();
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  if (!cdLis->Active()) return;
  const QString atual = cdLis->IsEmpty() ? QString() : CampoAcoes(*cdLis, "Cod");
  const std::optional<QString> lista = ColetarMarcadasRelRec(*cdLis, [this] { return TestaRegistro(); });
  if (!lista) return;
  if (lista->isEmpty()) {
    ExibirMensagem(QStringLiteral("Não é possível emitir cheque"), QStringLiteral("Não existem itens selecionados"), 4, 1);
    return;
  }
  if (!ReceberParcelas(*lista, false)) return;
  if (VerificarPermissao(QStringLiteral("AoBaiImp"), QStringLiteral("CadRec"))) {
    OpcoesReciboAcoes opcoes(false, false);
    GerarTextoReciboReceber(*lista);
  }
  MarcarRecebidas(*lista);
  dgnLis->SelectAll(0);
  if (!atual.isEmpty()) cdLis->Locate(QStringLiteral("Cod"), atual.toInt());
}

void TRelRec::MarcarRecebidas(const QString& lista) {
  PercursoRelRec percurso(*cdLis);
  for (const QString& cod : lista.split(u'|', Qt::SkipEmptyParts)) {
    if (!cdLis->Locate(QStringLiteral("Cod"), cod.toInt())) continue;
    cdLis->Edit();
    cdLis->FieldByName(QStringLiteral("Pag"))->SetAsString(QStringLiteral("sim"));
    cdLis->Post();
  }
}

void TRelRec::VerificarAcrescimosBitBtn5() {
  if (!VerificarPermissao(QStringLiteral("Pag"), QStringLiteral("CadRec"), QStringLiteral("Não pode receber"))) return;
  if (!cdLis->Active() || cdLis->IsEmpty()) return;
  QStringList codigos;
  {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next())
      if (cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean() && CampoAcoes(*cdLis, "Pag") == kAbertaAcoes)
        codigos << CampoAcoes(*cdLis, "Cod");
  }
  if (codigos.isEmpty()) {
    if (CampoAcoes(*cdLis, "Pag") == QLatin1String("sim")) {
      ExibirMensagem(QStringLiteral("Erro ao Receber"), QStringLiteral("Selecione uma Conta não Recebida"), 1, 1);
      return;
    }
    dgnLis->Marcar(1);
    codigos << CampoAcoes(*cdLis, "Cod");
  }
  if (CalcularAcrescimosAtraso(codigos.join(u'|'))) eSel->setText(QStringLiteral("0"));
}

void TRelRec::BitBtn4Click() { EmitirRecibosRelRec(!imobiliario_, true, false); }

void TRelRec::BitBtn56Click() { EmitirRecibosRelRec(true, false, false); }

void TRelRec::EmitirRecibosRelRec(bool checarAbertas, bool direto, bool simplificado) {
  if (!cdLis->Active() || cdLis->IsEmpty()) return;
  QStringList codigos;
  {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next()) {
      if (!cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
      if (checarAbertas && CampoAcoes(*cdLis, "Pag") == kAbertaAcoes) {
        ExibirMensagem(QStringLiteral("Erro ao emitir recibo"), QStringLiteral("Existem parcelas NÃO pagas selecionadas"),
                       1, 1);
        return;
      }
      codigos << CampoAcoes(*cdLis, "Cod");
    }
  }
  if (codigos.isEmpty()) {
    if (checarAbertas && CampoAcoes(*cdLis, "Pag") == kAbertaAcoes) {
      ExibirMensagem(QStringLiteral("Erro ao emitir recibo"), QStringLiteral("Parcela NÃO paga"), 1, 1);
      return;
    }
    dgnLis->Marcar(1);
    codigos << CampoAcoes(*cdLis, "Cod");
  }
  OpcoesReciboAcoes opcoes(direto && codigos.size() > 1, simplificado);
  GerarTextoReciboReceber(codigos.join(u'|'));
}

QString TRelRec::SelecionarParcelas(const QString& quem) {
  const SelecaoRelRec s = SelecionarParcelasRelRec(*cdLis, quem);
  vConCodCat = s.conCodCat;
  return s.codigos;
}

void TRelRec::ImprimirBoletos1Click() {
  const QString lista = SelecionarParcelas(QStringLiteral("Boletos"));
  if (lista.isEmpty()) return;
  std::unique_ptr<TForm> f = FormularioAcoes(QStringLiteral("trelImpBol"));
  if (!f) return;
  f->setProperty("pCodParRec", lista);
  if (VerificarPermissao(QStringLiteral("PuxAutConCorCat"), QStringLiteral("CadRec")) && !vConCodCat.isEmpty() &&
      !vConCodCat.contains(u','))
    SugerirContaAcoes(*f, vConCodCat);
  f->ShowModal();
}

void TRelRec::GerarRemessa1Click() {
  const QString lista = SelecionarParcelas(QStringLiteral("Remessa"));
  if (lista.isEmpty()) return;
  std::unique_ptr<TForm> f = FormularioAcoes(QStringLiteral("tExpRem"));
  if (!f) return;
  f->setProperty("CodParRec", lista);
  f->ShowModal();
}

// The payment booklet of the receivables of the selected open instalments,
// each receivable once.
void TRelRec::ImprimirCarne1Click() {
  if (!cdLis->Active() || cdLis->IsEmpty()) return;
  QStringList contas;
  {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next()) {
      if (!cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean() || CampoAcoes(*cdLis, "Pag") != kAbertaAcoes) continue;
      const QString conta = CampoAcoes(*cdLis, "CodRec");
      if (!contas.contains(conta)) contas << conta;
    }
  }
  if (contas.isEmpty()) return;
  ImprimirCarne(contas.join(u'|'), PastaSistema + QStringLiteral("\\ini\\CarRec.ini"));
}

void TRelRec::CobrancaClick() {
  ImprimirRelatorioAssistente(nullptr, cdLis, QStringLiteral("rRec.ini"), Cobranca1->text());
}

// Summed as value x days x monthly rate and divided once, so the daily
// rate is never rounded on the way.
void TRelRec::CalculaTributos() {
  const Decimal taxa = ConverterMoeda(eTaxMen->text());
  const QDate hoje = Relogio::Agora().date();
  Decimal soma;
  if (cdLis->Active() && !cdLis->IsEmpty()) {
    PercursoRelRec percurso(*cdLis);
    for (cdLis->First(); !cdLis->Eof(); cdLis->Next()) {
      const QDate vencimento = cdLis->FieldByName(QStringLiteral("DatVen"))->AsDate();
      if (!cdLis->FieldByName(QStringLiteral("Sel"))->AsBoolean() || CampoAcoes(*cdLis, "Pag") != kAbertaAcoes ||
          vencimento <= hoje)
        continue;
      soma += cdLis->FieldByName(QStringLiteral("VlrPag"))->AsCurrency() * Decimal(int(hoje.daysTo(vencimento))) * taxa;
    }
  }
  const Decimal encargo = soma / Decimal(3000);
  eValTriCal->setText(FormatoN(static_cast<long double>(encargo.ParaDouble()), 9));
}
