#include "business/envio_producao.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <memory>

#include "business/grafico_producao.h"
#include "business/movinsmovpro.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {
// The advisory lock under which a reference's production order number is
// confirmed (two-integer form, apart from the edit locks).
constexpr int ChaveBloqueioProducao = 5211;
constexpr int ItemBloqueioProducao = 60;
// Hours asked of the chart for an operation without a scheduled date.
constexpr int HorasPlanejamentoLivre = 5;
const QString TituloFalhaEnvio = QStringLiteral("Não foi possível gerar produção");

struct ItemEnvioProducao {
  int cod = 0;
  int codMer = 0;
  Decimal qua;
  QString obs, codBar, mer;
};

struct OperacaoEnvioProducao {
  int codOpePro = 0;
  QString codCenCus;
};

// A transfer as the dialog confirmed it, with the items it lists.
struct TransferenciaConfirmada {
  int numero = 0;
  QDate dat, praTer;
  int codEtaDes = 0, codCelDes = 0;
  QString numPedCli;
};

enum class AndamentoEnvio { Segue, Encerrado, Falha };

// The answers of the question about a reference already sent.  Esc and
// closing the box give 2, which is "Cancelar".
enum RespostaReenvio { ReEnviar = 1, Cancelar = 2, NaoEnviar = 3, ReEnviarTodos = 4, EnviarNaoEnviados = 5 };

QVariant NuloSeZeroEnvio(int v) { return v > 0 ? QVariant(v) : QVariant(); }
QVariant DataOuNuloEnvio(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

class EnvioProducao {
public:
  EnvioProducao(int codPed, const QString& tipo, bool planejamento, QString& numeros, const QString& numPedCli,
                const AgendaProducao* agenda, QWidget* grafico)
      : codPed_(codPed), tipo_(tipo), planejamento_(planejamento), numeros_(numeros), numPedCli_(numPedCli),
        agenda_(agenda), grafico_(grafico) {}

  AndamentoEnvio Executar(const QString& referencia);

private:
  void LerItens(const QString& referencia);
  bool JaEnviado(const ItemEnvioProducao& item);
  AndamentoEnvio Perguntar(const ItemEnvioProducao& item, bool& enviar);
  AndamentoEnvio EnviarReferencia(size_t& indice);
  std::vector<OperacaoEnvioProducao> Operacoes(const QString& referencia);
  AndamentoEnvio ConfirmarOperacao(TmovInsMovPro& dialogo, const ItemEnvioProducao& item,
                                   const OperacaoEnvioProducao& op, std::vector<TransferenciaConfirmada>& saida);
  QDate DataPlanejada(int codOpePro);
  void Gravar(const std::vector<TransferenciaConfirmada>& transferencias, size_t inicio, size_t fim);

  int codPed_;
  QString tipo_;
  bool planejamento_;
  QString& numeros_;
  QString numPedCli_;
  const AgendaProducao* agenda_;
  QWidget* grafico_;
  std::vector<ItemEnvioProducao> itens_;
  bool perguntar_ = true;
};

void EnvioProducao::LerItens(const QString& referencia) {
  const bool pedido = tipo_.compare(QLatin1String("Ped"), Qt::CaseInsensitive) == 0;
  QString sql = pedido ? QStringLiteral("select ite.cod, ite.codmer, coalesce(ite.quaped, 0) - coalesce(ite.quaent, 0),"
                                        " ite.obs, mercador.codbar, mercador.mer from iteped ite")
                       : QStringLiteral("select ite.cod, ite.codmer, coalesce(ite.quaven, 0),"
                                        " (select des from desips where desips.coditepedsai = ite.cod"
                                        " order by desips.cod limit 1), mercador.codbar, mercador.mer"
                                        " from itepedsa ite");
  sql += QStringLiteral(" left join mercador on mercador.cod = ite.codmer where ite.codped = $1");
  QVariantList valores{codPed_};
  if (!referencia.isEmpty()) {
    sql += QStringLiteral(" and mercador.codbar = $2");
    valores << referencia;
  }
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by mercador.codbar, ite.cod"), valores);
  for (int i = 0; i < r.Linhas(); ++i)
    itens_.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), DecimalEm(r, i, 2), TextoEm(r, i, 3),
                      TextoEm(r, i, 4), TextoEm(r, i, 5)});
}

bool EnvioProducao::JaEnviado(const ItemEnvioProducao& item) {
  return ExecutarMeu(QStringLiteral("select 1 from transfer join itetra on itetra.codtra = transfer.cod"
                                    " where itetra.codmer = $1 and transfer.codpedsai = $2 limit 1"),
                     {item.codMer, codPed_})
             .Linhas() > 0;
}

bool PodeReenviarProducao() {
  if (VerificarPermissao(QStringLiteral("GerVarPro"), QStringLiteral("CadPed"))) return true;
  ExibirMensagem(QStringLiteral("Acesso Negado"), QStringLiteral("Você não tem permissão de gerar varias Produções"),
                 1, 1);
  return false;
}

AndamentoEnvio EnvioProducao::Perguntar(const ItemEnvioProducao& item, bool& enviar) {
  const int r = ExibirMensagemBotoes(
      QStringLiteral("Referência já está na produção"),
      QStringLiteral("A Referência ") + item.mer + QStringLiteral("|já foi enviada para produção,|o que você deseja fazer?"),
      2, {ReEnviar, NaoEnviar, ReEnviarTodos, EnviarNaoEnviados, Cancelar},
      {QStringLiteral("Re-Enviar"), QStringLiteral("Não Enviar"), QStringLiteral("Re-Enviar Todos"),
       QStringLiteral("Enviar Não Enviados"), QStringLiteral("Cancelar")});
  enviar = r == ReEnviar || r == ReEnviarTodos;
  if (r == ReEnviarTodos || r == EnviarNaoEnviados) perguntar_ = false;
  if (r == Cancelar || r == kSemResposta) return AndamentoEnvio::Encerrado;
  if (enviar && !PodeReenviarProducao()) return AndamentoEnvio::Falha;
  return AndamentoEnvio::Segue;
}

std::vector<OperacaoEnvioProducao> EnvioProducao::Operacoes(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select opeprome.codopepro, opeprome.codcencus from opeprome"
                     " left join opepro on opepro.cod = opeprome.codopepro where opeprome.codmerpro = $1") +
          (planejamento_ ? QString() : QStringLiteral(" and opepro.tip = 0")) +
          QStringLiteral(" order by opeprome.ord, opeprome.cod"),
      {RetornaMercadoriaFichaTecnica(referencia)});
  std::vector<OperacaoEnvioProducao> ops;
  for (int i = 0; i < r.Linhas(); ++i) ops.push_back({InteiroEm(r, i, 0), TextoEm(r, i, 1)});
  return ops;
}

QDate EnvioProducao::DataPlanejada(int codOpePro) {
  if (!agenda_) return ProcurarDiaLivreProducao(grafico_, QString::number(codOpePro),
                                                Decimal(HorasPlanejamentoLivre), Relogio::Hoje());
  for (const EtapaAgendaProducao& e : agenda_->linhas)
    if (e.CodEta == codOpePro) return e.dat;
  const int atual = agenda_->atual;
  return atual >= 0 && atual < static_cast<int>(agenda_->linhas.size()) ? agenda_->linhas[atual].dat : QDate();
}

QDate LerDataEnvio(const QLineEdit* e) {
  QDate d;
  return LerData(e->text().trimmed(), d) ? d : QDate();
}

AndamentoEnvio EnvioProducao::ConfirmarOperacao(TmovInsMovPro& dialogo, const ItemEnvioProducao& item,
                                                const OperacaoEnvioProducao& op,
                                                std::vector<TransferenciaConfirmada>& saida) {
  dialogo.lDesPro->setText(item.codBar + u' ' + item.mer);
  dialogo.eCodOpePro_pro->SetText(QString::number(op.codOpePro));
  dialogo.eCodCenCus_pro->SetText(op.codCenCus);
  dialogo.eDat_pro->setText(Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  if (!numPedCli_.isEmpty()) {
    dialogo.eCodPed_pro->setText(numPedCli_);
    dialogo.eCodPed_pro->show();
    dialogo.lCodPed_pro->show();
  }
  if (planejamento_) {
    const QDate dia = DataPlanejada(op.codOpePro);
    if (!dia.isValid()) {
      ExibirMensagem(QStringLiteral("Não foi possível fazer planejamento"),
                     QStringLiteral("Não foi encontrado dia disponivel para produzir, verifique os dias na agenda"), 1,
                     1);
      return AndamentoEnvio::Falha;
    }
    dialogo.eDat_pro->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
  } else if (dialogo.ShowModal() != mrOk) {
    return AndamentoEnvio::Segue;
  }
  saida.push_back({dialogo.eCodPedPro_pro->text().trimmed().toInt(), LerDataEnvio(dialogo.eDat_pro),
                   LerDataEnvio(dialogo.ePraTer_pro), dialogo.eCodOpePro_pro->Text().trimmed().toInt(),
                   dialogo.eCodCenCus_pro->Text().trimmed().toInt(), dialogo.eCodPed_pro->text().trimmed()});
  return AndamentoEnvio::Segue;
}

// The numbers the dialog proposed, kept unless another workstation wrote
// one of them meanwhile: that one becomes the next free number.  Runs under
// the transaction's lock, before anything of the reference is written.
QMap<int, int> ConfirmarNumerosProducao(const std::vector<TransferenciaConfirmada>& transferencias) {
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock($1, $2)"), {ChaveBloqueioProducao, ItemBloqueioProducao});
  int proximo = ProximoNumeroProducao();
  QMap<int, int> numeros;
  for (const TransferenciaConfirmada& t : transferencias) {
    if (numeros.contains(t.numero)) continue;
    const bool tomado =
        ExecutarMeu(QStringLiteral("select 1 from transfer where codpedpro = $1 limit 1"), {t.numero}).Linhas() > 0;
    numeros[t.numero] = tomado || t.numero <= 0 ? proximo++ : t.numero;
    if (numeros[t.numero] >= proximo) proximo = numeros[t.numero] + 1;
  }
  return numeros;
}

// Every confirmed transfer of the reference with the items [inicio, fim)
// that have something to make, in one transaction.
void EnvioProducao::Gravar(const std::vector<TransferenciaConfirmada>& transferencias, size_t inicio, size_t fim) {
  if (transferencias.empty()) return;
  TransacaoGuarda transacao;
  const QMap<int, int> numeros = ConfirmarNumerosProducao(transferencias);
  QStringList escritos;
  for (const TransferenciaConfirmada& t : transferencias) {
    const int numero = numeros.value(t.numero);
    const int codTra = InteiroEm(
        ExecutarMeu(QStringLiteral("insert into transfer (codpedpro, dat, codetades, codceldes, sitdes, sta, prater,"
                                   " codcat, numpedcli, codpedsai) values ($1, $2, $3, $4, 0, 0, $5, $6, $7, $8)"
                                   " returning cod"),
                    {numero, DataOuNuloEnvio(t.dat), NuloSeZeroEnvio(t.codEtaDes), NuloSeZeroEnvio(t.codCelDes),
                     DataOuNuloEnvio(t.praTer), CategoriaAtual >= 0 ? QVariant(CategoriaAtual) : QVariant(),
                     t.numPedCli.isEmpty() ? QVariant() : QVariant(t.numPedCli), codPed_}),
        0, 0);
    escritos << QString::number(numero);
    for (size_t i = inicio; i < fim; ++i) {
      const ItemEnvioProducao& item = itens_[i];
      if (item.qua <= Decimal()) continue;
      ExecutarMeu(QStringLiteral("insert into itetra (coditepedpro, codtra, codmer, qua, obs)"
                                 " values ($1, $2, $3, $4, $5)"),
                  {item.cod, codTra, NuloSeZeroEnvio(item.codMer), QVariant::fromValue(item.qua),
                   item.obs.isEmpty() ? QVariant() : QVariant(item.obs.left(100))});
    }
  }
  transacao.Confirmar();
  for (const QString& n : escritos) numeros_ += (numeros_.isEmpty() ? QString() : QStringLiteral(",")) + n;
}

// The reference of itens_[indice], from that item on: one transfer per
// operation; indice ends past the reference's last item.
AndamentoEnvio EnvioProducao::EnviarReferencia(size_t& indice) {
  const size_t inicio = indice;
  const ItemEnvioProducao& item = itens_[inicio];
  size_t fim = inicio + 1;
  while (fim < itens_.size() && itens_[fim].codBar == item.codBar) ++fim;
  indice = fim;

  auto dialogo = std::make_unique<TmovInsMovPro>();
  const std::vector<OperacaoEnvioProducao> ops = Operacoes(item.codBar);
  dialogo->eCodPedPro_pro->setText(QString::number(ProximoNumeroProducao()));
  if (ops.empty()) {
    ExibirMensagem(TituloFalhaEnvio, QStringLiteral("Não foi encontrada na Ficha Técnica a operação de início de produção"),
                   1, 1);
    return AndamentoEnvio::Encerrado;
  }
  std::vector<TransferenciaConfirmada> confirmadas;
  for (const OperacaoEnvioProducao& op : ops)
    if (ConfirmarOperacao(*dialogo, item, op, confirmadas) == AndamentoEnvio::Falha) return AndamentoEnvio::Falha;
  dialogo.reset();
  Gravar(confirmadas, inicio, fim);
  return AndamentoEnvio::Segue;
}

AndamentoEnvio EnvioProducao::Executar(const QString& referencia) {
  LerItens(referencia);
  size_t i = 0;
  while (i < itens_.size()) {
    const ItemEnvioProducao& item = itens_[i];
    if (item.qua <= Decimal()) {
      ++i;
      continue;
    }
    bool enviar = true;
    if (!JaEnviado(item)) {
      perguntar_ = false;
    } else if (perguntar_) {
      const AndamentoEnvio a = Perguntar(item, enviar);
      if (a != AndamentoEnvio::Segue) return a;
    }
    if (!enviar) {
      ++i;
      continue;
    }
    const AndamentoEnvio a = EnviarReferencia(i);
    if (a != AndamentoEnvio::Segue) return a;
  }
  return AndamentoEnvio::Segue;
}

int PrimeiroCodigoEnvio(const QString& sql, const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(sql, {referencia});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}
}  // namespace

bool GerarProducaoPedido(int CodPed, const QString& Tipo, bool Planejamento, QString& Numeros,
                         const QString& NumPedCli, const AgendaProducao* Agenda, const QString& Referencia,
                         QWidget* Grafico) {
  Numeros.clear();
  AndamentoEnvio andamento;
  try {
    EnvioProducao envio(CodPed, Tipo, Planejamento, Numeros, NumPedCli, Agenda, Grafico);
    andamento = envio.Executar(Referencia);
    if (andamento != AndamentoEnvio::Falha && Tipo.compare(QLatin1String("Ped"), Qt::CaseInsensitive) == 0)
      ExecutarMeu(QStringLiteral("update ped set pro = 1 where cod = $1"), {CodPed});
  } catch (const std::exception& e) {
    ExibirMensagem(TituloFalhaEnvio, TextoDaFalha(e), 1, 1);
    return false;
  }
  return andamento != AndamentoEnvio::Falha;
}

int RetornaMercadoriaFichaTecnica(const QString& Referencia) {
  static const char* const consultas[] = {
      "select commer.codmermas from commer join mercador on commer.codmermas = mercador.cod"
      " where mercador.codbar = $1 order by 1 limit 1",
      "select opeprome.codmerpro from opeprome join mercador on opeprome.codmerpro = mercador.cod"
      " where mercador.codbar = $1 order by 1 limit 1",
      "select cod from mercador where codbar = $1 order by cod limit 1"};
  for (const char* sql : consultas)
    if (const int cod = PrimeiroCodigoEnvio(QLatin1String(sql), Referencia)) return cod;
  return 0;
}

int ProximoNumeroProducao() {
  return InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(codpedpro), 0) + 1 from transfer")), 0, 0);
}

int ConfirmarNumeroProducao(int proposto) {
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock($1, $2)"), {ChaveBloqueioProducao, ItemBloqueioProducao});
  if (proposto > 0 &&
      ExecutarMeu(QStringLiteral("select 1 from transfer where codpedpro = $1 limit 1"), {proposto}).Linhas() == 0)
    return proposto;
  return ProximoNumeroProducao();
}
