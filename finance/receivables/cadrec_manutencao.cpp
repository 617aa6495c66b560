// The register's instalment maintenance: the menu items of "Movimento",
// "Outros Recursos" and "Exibir > Despesas", the generator's button and the
// double-click on "Vlr Boleto:".  The register checks rights and asks; the
// changes themselves are manutencao_parcelas.h and the dialogs it opens.
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "business/bloqueio_parcelas.h"
#include "business/grade_celulas.h"
#include "business/grades_financeiro.h"
#include "business/receber_contas.h"
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/gerparcelas.h"
#include "finance/receivables/manutencao_parcelas.h"
#include "finance/receivables/movdatpro.h"
#include "finance/receivables/movdesadi.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"

namespace {
constexpr int kContratoVendaManCadRec = 101;
constexpr int kContratoLocacaoManCadRec = 102;
constexpr int kTaxaTransferenciaManCadRec = 108;

bool PermiteManCadRec(const char* chave, const char* recusa) {
  return VerificarPermissao(QLatin1String(chave), QStringLiteral("CadRec"), QString::fromUtf8(recusa));
}

// The typed text when OK was pressed.
bool PerguntarManCadRec(const QString& legenda, const QString& mensagem, int tipo, QString& resposta) {
  int codigo = 0;
  PerguntarValor(legenda, mensagem, QString(), tipo, codigo, resposta);
  return codigo == 1;
}
}  // namespace

void TcadRec::MontarManutencao(QAction* despesas) {
  Despesas1 = despesas;
  MontarPainelAdiantamentos();
  AoClicar(MudardiadeVencimento1, [this] { MudardiadeVencimento1Click(); });
  AoClicar(MudarValor1, [this] { MudarValor1Click(); });
  AoClicar(AlterarDatadeVencimento1, [this] { AlterarDatadeVencimento1Click(); });
  AoClicar(InformardatadeProrrogao1, [this] { InformardatadeProrrogao1Click(); });
  AoClicar(DesfazerReparcelamento1, [this] { DesfazerReparcelamento1Click(); });
  AoClicar(GerarParcelas1, [this] { GerarParcelas1Click(); });
  AoClicar(AbatercomAdiantamento1, [this] { AbatercomAdiantamento1Click(); });
  AoClicar(Despesas1, [this] { Despesas1Click(); });
  AoClicar(Taxadetransferencia1, [this] { axadetransferncia1Click(); });
  connect(bGerPar, &QPushButton::clicked, this, [this] { GerarParcelas1Click(); });
  if (lValBlo) lValBlo->installEventFilter(this);
}

void TcadRec::MontarPainelAdiantamentos() {
  qAdi = new Consulta(this);
  qAdi->setObjectName(QStringLiteral("qAdi"));
  qAdi->setTag(1);   // opened by "Abater com Adiantamento"
  auto* dsAdi = new TDataSource(this);
  dsAdi->SetDataSet(qAdi);
  pAdi = CriarPainelAdiantamentos(this, dsAdi, gAdi);
}

void TcadRec::ParcelasAlteradas(long long parcela) {
  tParRec->Refresh();
  if (!LocalizarParcela(parcela) && !tParRec->IsEmpty()) tParRec->First();
  AbrirDetalhesParcela();
  tMovPlaCo->Refresh();
  Totalizar();
}

void TcadRec::MudardiadeVencimento1Click() {
  if (!PermiteManCadRec("AltDiaVen", "Você não tem permissão para alterar o dia de vencimento")) return;
  const long long parcela = CodigoParcela();
  QString dia;
  if (parcela == 0 ||
      !PerguntarManCadRec(QStringLiteral("Alterar o dia de Vencimento"), QStringLiteral("Nova Dia de Vcto:"), 2, dia))
    return;
  PostarPendentes();
  AlterarDiaVencimento(parcela, dia);
  ParcelasAlteradas(parcela);
}

void TcadRec::MudarValor1Click() {
  if (!PermiteManCadRec("AltVal", "Você não tem permissão para alterar o valor") || RecusarExportada(false)) return;
  const long long parcela = CodigoParcela();
  QString valor;
  if (parcela == 0 || !PerguntarManCadRec(QStringLiteral("Alterar o Valor"), QStringLiteral("Novo Valor:"), 2, valor))
    return;
  PostarPendentes();
  AlterarValorParcelas(parcela, valor);
  ParcelasAlteradas(parcela);
}

void TcadRec::AlterarDatadeVencimento1Click() {
  if (!PermiteManCadRec("AltVen", "Você não tem permissão para alterar o vencimento")) return;
  const int conta = CodigoConta();
  QString inicio;
  if (conta == 0 || !PerguntarManCadRec(QStringLiteral("Alterar as datas de Vencimento"),
                                        QStringLiteral("Inicia em dd/mm/yyyy:"), 1, inicio))
    return;
  const long long parcela = CodigoParcela();
  PostarPendentes();
  AlterarDatasVencimento(conta, inicio);
  ParcelasAlteradas(parcela);
}

void TcadRec::InformardatadeProrrogao1Click() {
  if (!PermiteManCadRec("ProVenBol", "Você não tem permissão para prorrogar vencimento")) return;
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  PostarPendentes();
  TmovDatPro dialogo(this);
  dialogo.Contas = QString::number(parcela);
  dialogo.ShowModal();
  ParcelasAlteradas(parcela);
}

void TcadRec::DesfazerReparcelamento1Click() {
  if (!PermiteManCadRec("DesRep", "Você não tem permissão para desfazer reparcelamento")) return;
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  PostarPendentes();
  DesfazerReparcelamento(parcela);
  ParcelasAlteradas(parcela);
}

void TcadRec::GerarParcelas1Click() {
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  const int origem = p->FieldByName(QStringLiteral("TipCodMov"))->AsInteger();
  if (origem == kContratoLocacaoManCadRec) {
    ExibirMensagem(QStringLiteral("Não pode reparcelar"),
                   QStringLiteral("Existe parcelas selecionadas que foram originadas por contrato de locação"), 1, 1);
    return;
  }
  PostarPendentes();
  TgerParcelas gerador(this);
  const Decimal mostrado = tParRec->FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
  const QString valor = mostrado.Formatar(2);
  gerador.edvalor->setText(valor);
  gerador.lbValor->setText(valor);
  gerador.vcto = tParRec->FieldByName(QStringLiteral("DatVen"))->AsDate();
  gerador.edIncPar->setText(tParRec->FieldByName(QStringLiteral("NumPar"))->AsString().trimmed());
  if (origem == kContratoVendaManCadRec) gerador.rbParcela->hide();
  if (gerador.ShowModal() != mrOk) return;
  std::vector<LinhaDivisaoParcela> linhas;
  for (int i = 1; i < gerador.sgParcelas->rowCount(); ++i)
    linhas.push_back({Celula(gerador.sgParcelas, i, 0), Celula(gerador.sgParcelas, i, 1),
                      Celula(gerador.sgParcelas, i, 2)});
  GravarDivisaoParcela(parcela, linhas, mostrado);
  ParcelasAlteradas(parcela);
}

void TcadRec::AbatercomAdiantamento1Click() {
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  if (tParRec->FieldByName(QStringLiteral("Pag"))->AsInteger() != 0) {
    ExibirMensagem(QStringLiteral("Não pode abater"), QStringLiteral("Conta já recebida"), 1, 1);
    return;
  }
  PostarPendentes();
  qAdi->Close();
  qAdi->SQL = {QStringLiteral("select saladirec.codparrec, parrec.datpag, saladirec.sal, parrec.vlrpag, receber.obs "
                              "from saladirec left join parrec on parrec.cod = saladirec.codparrec "
                              "left join receber on receber.cod = parrec.codrec where receber.codcli = :cliente "
                              "order by saladirec.codparrec")};
  qAdi->SetParam(QStringLiteral("cliente"), p->FieldByName(QStringLiteral("CodCli"))->AsInteger());
  qAdi->Open();
  if (ExibirPainelModal(pAdi, QStringLiteral("Abater com Adiantamento"), QStringLiteral("fAdi")) != mrOk) return;
  if (qAdi->IsEmpty()) return;
  AbaterComAdiantamento(parcela, qAdi->FieldByName(QStringLiteral("codparrec"))->AsString().toLongLong());
  ParcelasAlteradas(parcela);
}

void TcadRec::Despesas1Click() {
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  if (tParRec->FieldByName(QStringLiteral("Pag"))->AsInteger() >= 1) {
    ExibirMensagem(QStringLiteral("Não pode Alterar Despesas"), QStringLiteral("Conta já paga"), 1, 1);
    return;
  }
  PostarPendentes();
  TmovDesAdi dialogo(this);
  dialogo.Preparar(static_cast<int>(parcela), 5);
  // The instalment's difference goes with the dialog's rows, on the
  // instalment locked and read open again: received at another workstation
  // while the dialog was open, it keeps what was received.
  const int conta = CodigoConta();
  dialogo.DefinirGravacaoDocumento([parcela, conta](const Decimal& total) {
    ExigirParcelaAberta(LadoParcelas::Receber, parcela, QStringLiteral("Não pode Alterar Despesas"),
                        QStringLiteral("Conta já paga"));
    ExecutarMeu(QStringLiteral("update parrec set vlrdif = $2 where cod = $1"), {parcela, QVariant::fromValue(total)});
    CorrigirPlanoContasParcela(conta, 3);
  });
  if (dialogo.ShowModal() != mrOk) return;
  ParcelasAlteradas(parcela);
}

void TcadRec::axadetransferncia1Click() {
  if (!p->Active() || p->IsEmpty()) return;
  p->Edit();
  p->FieldByName(QStringLiteral("TipCodMov"))->SetAsInteger(kTaxaTransferenciaManCadRec);
  p->Post();
}

void TcadRec::Label10DblClick() {
  const long long parcela = CodigoParcela();
  if (parcela == 0) return;
  PostarPendentes();
  DividirEmDozeMeses(parcela);
  ParcelasAlteradas(parcela);
}
