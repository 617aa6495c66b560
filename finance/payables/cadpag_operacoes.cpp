// The register's operations on the current payable and instalment, from its
// menus: the reversal of a payment, programmed debits, the settlement with
// an advance, the due-day and value changes, loading a purchase, the
// source purchase and the receipt.  The register checks rights and asks;
// what is written is operacoes_parcela_pagar.h and the shared procedures.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "business/estorno_pagamento.h"
#include "business/grades_financeiro.h"
#include "business/receber_contas.h"
#include "business/recibos.h"
#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "finance/payables/operacoes_parcela_pagar.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"

namespace {
constexpr int kContratoLocacaoCadPag = 102;

// The typed text when OK was pressed.
bool PerguntarCadPag(const QString& legenda, const QString& mensagem, QString& resposta) {
  int codigo = 0;
  PerguntarValor(legenda, mensagem, QString(), 2, codigo, resposta);
  return codigo == 1;
}

QAction* ItemCadPag(QMenu* menu, const char* nome, const QString& texto, const QKeySequence& atalho = {}) {
  auto* item = new QAction(texto, menu);
  item->setObjectName(QLatin1String(nome));
  if (!atalho.isEmpty()) item->setShortcut(atalho);
  menu->addAction(item);
  return item;
}
}  // namespace

void TCadPag::MontarOperacoes() {
  auto* exibir = findChild<QMenu*>(QStringLiteral("Exibir1"));
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  auto* relatorios = findChild<QMenu*>(QStringLiteral("relatorios"));
  Compra1 = ItemCadPag(exibir, "Compra1", QStringLiteral("&Compra"));
  CarregarCompra1 = ItemCadPag(movimento, "CarregarCompra1", QStringLiteral("&Carregar Compra"));
  Desprogramar1 = ItemCadPag(movimento, "Desprogramar1", QStringLiteral("&Desprogramar"));
  ProgramarDebito1 = ItemCadPag(movimento, "ProgramarDebito1", QStringLiteral("Pro&gramar Débito"),
                                QKeySequence(Qt::CTRL | Qt::Key_A));
  Estornar1 = ItemCadPag(movimento, "Estornar1", QStringLiteral("&Estornar"));
  QMenu* outros = movimento->addMenu(QStringLiteral("&Outros Recursos"));
  outros->setObjectName(QStringLiteral("OutrosRecursos1"));
  AlterarDiaVencimento1 = ItemCadPag(outros, "AlterarDiaVencimento1", QStringLiteral("Alterar &Dia de Vencimento"));
  AlterarValor1 = ItemCadPag(outros, "AlterarValor1", QStringLiteral("Alterar &Valor"));
  AbatercomAdiantamento1 =
      ItemCadPag(movimento, "AbatercomAdiantamento1", QStringLiteral("&Abater com Adiantamento"));
  ImprimirRecibo1 =
      ItemCadPag(relatorios, "ImprimirRecibo1", QStringLiteral("Imprimir &Recibo"), QKeySequence(Qt::CTRL | Qt::Key_R));

  Compra1->setVisible(FormularioRegistrado(QStringLiteral("tcadPedEnt")));
  CarregarCompra1->setVisible(RegCli.Cadastro[EmpresaAtual].Vendas && FormularioRegistrado(QStringLiteral("tMovLeiPedEnt")));
  btEst->setVisible(true);

  qAdi = new Consulta(this);
  qAdi->setObjectName(QStringLiteral("qAdi"));
  qAdi->setTag(1);   // opened by "Abater com Adiantamento"
  auto* dsAdi = new TDataSource(this);
  dsAdi->SetDataSet(qAdi);
  pAdi = CriarPainelAdiantamentos(this, dsAdi, gAdi);

  connect(btEst, &QPushButton::clicked, this, [this] { btEstClick(); });
  AoClicar(Estornar1, [this] { btEstClick(); });
  AoClicar(ProgramarDebito1, [this] { ProgramarDebito1Click(); });
  AoClicar(Desprogramar1, [this] { Desprogramar1Click(); });
  AoClicar(AbatercomAdiantamento1, [this] { AbatercomAdiantamento1Click(); });
  AoClicar(AlterarDiaVencimento1, [this] { AlterarDiaVencimento1Click(); });
  AoClicar(AlterarValor1, [this] { AlterarValor1Click(); });
  AoClicar(Compra1, [this] { Compra1Click(); });
  AoClicar(CarregarCompra1, [this] { CarregarCompra1Click(); });
  AoClicar(ImprimirRecibo1, [this] { ImprimirRecibo1Click(); });
}

// After an operation: the instalments read again on the same one, the
// payment data, the allocation and the totals.
void TCadPag::ParcelasAlteradas(long long parcela) {
  tParPag->Refresh();
  if (!LocalizarParcela(parcela) && !tParPag->IsEmpty()) tParPag->First();
  AbrirDetalhesParcela();
  tMovPlaCo->Refresh();
  Totalizar();
}

void TCadPag::btEstClick() {
  if (!VerificarPermissao(QStringLiteral("Est"), QStringLiteral("CadPag"))) {
    ExibirMensagem(QStringLiteral("Não pode estornar"), QStringLiteral("Você não tem permissão para estornar"), 4, 1);
    return;
  }
  PostarPendentes();
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario() &&
      p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger() == kContratoLocacaoCadPag) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(coddis, 0) from contrato where cod = $1"),
                                      {p->FieldByName(QStringLiteral("CodMov"))->AsInteger()});
    if (r.Linhas() > 0 && InteiroEm(r, 0, 0) > 0) {
      ExibirMensagem(QStringLiteral("Não pode estornar"), QStringLiteral("Existe distrato para esta conta"), 4, 1);
      return;
    }
  }
  const int conta = CodigoConta();
  // The log tells of a reversal that happened.
  if (EstornarPagamento(parcela))
    RegistrarLogOperacao(QStringLiteral("Pagar"), QString::number(conta), QStringLiteral("Estornar"), {}, {}, {});
  CorrigirPlanoContasParcela(conta, 2);
  ParcelasAlteradas(parcela);
}

void TCadPag::ProgramarDebito1Click() {
  PostarPendentes();
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  if (tParPag->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    ExibirMensagem(QStringLiteral("Nao pode Programar"), QStringLiteral("Parcela já esta paga"), 1, 1);
    return;
  }
  if (tParPag->FieldByName(QStringLiteral("CodForPag"))->AsInteger() != 0) {
    ExibirMensagem(QStringLiteral("Não pode Programar"), QStringLiteral("Parcela já esta programada"), 1, 1);
    return;
  }
  // The accounts' lookup answers into a code field named as the account.
  auto campo = std::make_unique<QLineEdit>(this);
  campo->setObjectName(QStringLiteral("eCodCc"));
  campo->hide();
  AbrirAuxiliarCampo(campo.get());
  const int conta = campo->text().trimmed().toInt();
  if (conta <= 0) return;
  ContasPagar::ProgramarDebito(parcela, conta);
  ParcelasAlteradas(parcela);
}

void TCadPag::Desprogramar1Click() {
  if (tParPag->State() == TDataSetState::dsInsert) return;
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  ContasPagar::DesprogramarDebito(parcela);
  ParcelasAlteradas(parcela);
}

void TCadPag::AbatercomAdiantamento1Click() {
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  if (tParPag->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    ExibirMensagem(QStringLiteral("Não pode abater"), QStringLiteral("Conta já paga"), 1, 1);
    return;
  }
  PostarPendentes();
  qAdi->Close();
  qAdi->SQL = {QStringLiteral("select saladipag.codparpag, parpag.datpag, saladipag.sal, parpag.vlrpag, pagar.obs "
                              "from saladipag left join parpag on parpag.cod = saladipag.codparpag "
                              "left join pagar on pagar.cod = parpag.codpag where pagar.codfor = :codfor "
                              "order by saladipag.codparpag")};
  qAdi->SetParam(QStringLiteral("codfor"), p->FieldByName(QStringLiteral("CodFor"))->AsInteger());
  qAdi->Open();
  ExibirColunasAdiantamento();
  const bool escolheu = ExibirPainelModal(pAdi, QStringLiteral("Abater com Adiantamento"), QStringLiteral("fAdi")) == mrOk &&
                        !qAdi->IsEmpty();
  const long long adiantamento = escolheu ? qAdi->FieldByName(QStringLiteral("codparpag"))->AsString().toLongLong() : 0;
  qAdi->Close();
  if (!escolheu) return;
  ContasPagar::AbaterComAdiantamento(parcela, adiantamento);
  ParcelasAlteradas(parcela);
}

void TCadPag::ExibirColunasAdiantamento() {
  for (const auto& f : qAdi->Fields()) f->Visible = false;
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"datpag", "DataPag."}, {"sal", "Saldo"}, {"vlrpag", "Vlr.Pag."}, {"obs", "Obs"}};
  for (const auto& c : colunas) {
    TField* f = qAdi->FieldByName(QLatin1String(c.campo));
    f->Visible = true;
    f->DisplayLabel = QString::fromUtf8(c.titulo);
  }
}

void TCadPag::AlterarDiaVencimento1Click() {
  const long long parcela = CodigoParcela();
  QString dia;
  if (parcela == 0 || !PerguntarCadPag(QStringLiteral("Alterar o dia de Vencimento"), QStringLiteral("Novo Dia de Vcto:"), dia))
    return;
  PostarPendentes();
  ContasPagar::AlterarDiaVencimento(parcela, dia);
  ParcelasAlteradas(parcela);
}

void TCadPag::AlterarValor1Click() {
  const long long parcela = CodigoParcela();
  QString valor;
  if (parcela == 0 || !PerguntarCadPag(QStringLiteral("Alterar o Valor"), QStringLiteral("Novo Valor:"), valor)) return;
  PostarPendentes();
  ContasPagar::AlterarValorParcelas(parcela, valor);
  ParcelasAlteradas(parcela);
}

void TCadPag::Compra1Click() {
  if (!VerificarAcesso(QStringLiteral("CadPedEnt"))) return;
  const int origem = p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger();
  if (origem > 100 && origem < 200) {
    ExibirMensagem(QStringLiteral("Opção inválida"),
                   QStringLiteral("Esta Conta não tem como origem uma compra, é originária de movimentações do Norvimo"), 1, 1);
    return;
  }
  std::unique_ptr<TForm> compra(CriarFormulario(QStringLiteral("tcadPedEnt")));
  if (!compra) return;
  compra->setProperty("AbrirNoCodigo", p->FieldByName(QStringLiteral("CodMov"))->AsString());
  compra->ShowModal();
}

void TCadPag::CarregarCompra1Click() {
  std::unique_ptr<TForm> leitura(CriarFormulario(QStringLiteral("tMovLeiPedEnt")));
  if (!leitura || leitura->ShowModal() != mrOk) return;
  const int pedido = leitura->property("Pedido").toInt();
  leitura.reset();
  const int conta = ContasPagar::CarregarCompra(pedido);
  p->Refresh();
  if (conta == 0) return;
  LocalizarEntreTodas(conta);
  if (btpagar->isEnabled()) btpagar->setFocus();
}

void TCadPag::ImprimirRecibo1Click() {
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  ReciboBoletoSimples = false;
  if (RegCli.Cadastro[EmpresaAtual].Imobiliario()) {
    GerarTextoReciboPagar(QString::number(parcela));
    return;
  }
  std::unique_ptr<TForm> recibo(CriarFormulario(QStringLiteral("tmovEmiRec")));
  if (!recibo) return;
  PreencherRecibo(*recibo);
  recibo->ShowModal();
}

// The receipt of the current instalment, for the receipt form.
void TCadPag::PreencherRecibo(TForm& recibo) {
  auto texto = [&recibo](const char* nome, const QString& valor) {
    if (QObject* c = recibo.findChild<QObject*>(QLatin1String(nome))) c->setProperty("text", valor);
  };
  const TDataSet& parcela = *tParPag;
  const QString numero = parcela.FieldByName(QStringLiteral("NumPar"))->AsString().trimmed();
  const Decimal valor = parcela.FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
  const Decimal diferenca = parcela.FieldByName(QStringLiteral("VlrDif"))->AsCurrency();
  const QDate pagamento = parcela.FieldByName(QStringLiteral("DatPag"))->AsDate();
  texto("eNumRec", QString::number(CodigoConta()) + QStringLiteral("-") + numero);
  texto("eValOri", valor.Formatar());
  texto("eValDif", diferenca.Formatar());
  texto("eValPag", (valor + diferenca).Formatar());
  texto("eRef", QStringLiteral("Pgto parcela ") + numero);
  texto("eDatVen", parcela.FieldByName(QStringLiteral("DatVen"))->AsString());
  texto("eDatPag", parcela.FieldByName(QStringLiteral("DatPag"))->AsString());
  texto("eCodCat", p->FieldByName(QStringLiteral("CodCat"))->AsString());
  // The cheque shown in the payment data: the first by pre-date.
  const bool cheques = parcela.FieldByName(QStringLiteral("CodForPag"))->AsInteger() == 1 && cbExiChe->isChecked() &&
                       dsDadPag->DataSet() == qDadPag && qDadPag->Active() && !qDadPag->IsEmpty();
  texto("eChe", cheques ? qDadPag->FieldByName(QStringLiteral("ch"))->AsString().trimmed() : QString());
  texto("eDia", pagamento.isValid() ? pagamento.toString(QStringLiteral("dd")) : QString());
  texto("eMes", pagamento.isValid() ? pagamento.toString(QStringLiteral("MM")) : QString());
  texto("eAno", pagamento.isValid() ? pagamento.toString(QStringLiteral("yyyy")) : QString());
  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  texto("eDev", empresa.Razao);
  texto("eCgcDev", empresa.cgc);
  const ResultadoPg fornecedor = ExecutarMeu(QStringLiteral("select fan, cgc from forneced where cod = $1"),
                                             {p->FieldByName(QStringLiteral("CodFor"))->AsInteger()});
  texto("eEmi", fornecedor.Linhas() ? TextoEm(fornecedor, 0, 0).trimmed() : QString());
  texto("eCgcEmi", fornecedor.Linhas() ? TextoEm(fornecedor, 0, 1).trimmed() : QString());
  recibo.setProperty("vReceber", false);
  recibo.setProperty("vPagar", true);
  recibo.setProperty("vTipCodMov", p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger());
  recibo.setProperty("vCodMov", p->FieldByName(QStringLiteral("CodMov"))->AsInteger());
  recibo.setProperty("vCodParRec", CodigoParcela());
}

// The payable among those loaded, or among all of them (the most recent
// ones' filter dropped for the rest of the register's life).
bool TCadPag::LocalizarEntreTodas(int codigo) {
  if (Localizar(codigo)) return true;
  p->Close();
  for (qsizetype i = 0; i < p->SQL.size(); ++i)
    if (p->SQL.at(i).startsWith(QLatin1String("/*filtro*/"))) {
      p->SQL.removeAt(i);
      break;
    }
  p->Open();
  return Localizar(codigo);
}
