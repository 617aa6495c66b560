#include "sales/order/faturamento_venda.h"

#include <QFile>
#include <QRegularExpression>

#include "business/contas_receber.h"
#include "business/quadro.h"
#include "business/requisicao_nota.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/nota_fiscal_venda.h"
#include "sales/order/recebimento_venda.h"

namespace {
QString ArquivoNFeFaturamento() { return Pg.ArqNFe.isEmpty() ? QStringLiteral("\\NFe\\NFe.ini") : Pg.ArqNFe; }

QString LerNFeFaturamento(const char* secao, const char* chave, const char* padrao) {
  const QString v = TIni(ArquivoNFeFaturamento()).ReadString(QLatin1String(secao), QLatin1String(chave), QString());
  return v.isEmpty() ? QLatin1String(padrao) : v;
}

bool SecaoDeServico(int codSecMer) {
  for (const int s : SecoesServico) {
    if (s == -1) break;
    if (s == codSecMer) return true;
  }
  return false;
}

// The model and series the nota fiscal forms take instead of asking; a
// model other than 55, 65 and a service note's keeps the series it had.
void DefinirModeloSerieCompartilhados(const ModeloSerieNota& ms, bool servico) {
  gModNotFis = ms.modelo;
  if (servico || ms.modelo == QLatin1String("55") || ms.modelo == QLatin1String("65")) gSerNotFis = ms.serie;
}

// The note just imported on the hidden form, shown in a visible one.
void MostrarNotaVisivel(const PedidoFaturamento& p) {
  NotaFiscalVenda* visivel = p.criarNota ? p.criarNota() : nullptr;
  if (!visivel) return;
  visivel->MostrarUltimaNota();
  p.liberarNota(visivel);
}

// FaturamentoLocal for the length of a run: a workstation that invoiced
// must not go on answering other workstations' requests with codes only.
struct FaturamentoLocalDaExecucao {
  const bool ativo;
  explicit FaturamentoLocalDaExecucao(bool a) : ativo(a) {
    if (ativo) FaturamentoLocal = true;
  }
  ~FaturamentoLocalDaExecucao() {
    if (ativo) FaturamentoLocal = false;
  }
};

// One pass: the request, its answer, the note.  False when the pass ended
// without a note (told, or told by the note form).
bool PassoFaturamento(const PedidoFaturamento& p, bool servico, bool primeira, bool& enviada) {
  enviada = true;
  const QString pasta = PastaImpressao;
  if (!RequisitarRespostaNota(pasta, LinhaRequisicaoFaturamento(p.lista, servico), p.monitor)) return false;
  QString modelo;
  if (!p.nfce && !servico && p.escolherModelo) {
    const std::optional<QString> escolhido = p.escolherModelo();
    if (escolhido) modelo = *escolhido;
  }
  const ModeloSerieNota ms = ModeloSerieFaturamento(p.nfce, servico, modelo);
  if (p.valoresCompartilhados) DefinirModeloSerieCompartilhados(ms, servico);
  NotaFiscalVenda* nota = p.notaImportacao ? p.notaImportacao() : p.criarNota ? p.criarNota() : nullptr;
  const auto liberar = [&p](NotaFiscalVenda* n) {
    if (!p.notaImportacao) p.liberarNota(n);
  };
  if (!nota) {
    QFile::remove(pasta + QStringLiteral("/Req.res"));
    return false;
  }
  nota->DefinirFaturamento(true, ms.modelo, ms.serie);
  // A request answered by the monitor marked the sales invoiced as it
  // answered (and answered "NOTA IMPRESSA" for one already invoiced); only a
  // run answered here marks them, and refuses one invoiced meanwhile, as the
  // note is written.
  if (FaturamentoLocal) nota->FaturarVendasNaImportacao(primeira);
  const int importadas = nota->ImportarVendaTxt(pasta, p.lista, p.cfop, p.natOpe, p.datSai, p.horSai);
  // The answer is consumed: a later request must not meet it.
  QFile::remove(pasta + QStringLiteral("/Req.res"));
  if (importadas < 1) {
    liberar(nota);
    return false;
  }
  if (p.nfce) {
    nota->FormShow();
    const bool semCidade = nota->CidUltimaNota().trimmed().isEmpty();
    nota->AlterarUltimaNota(p.cpf, semCidade ? LerNFeFaturamento("Emitente", "Uf", "") : QString(),
                            semCidade ? LerNFeFaturamento("Emitente", "Cidade", "") : QString());
    if (p.perguntarImpressao) nota->DefinirPerguntarImpressao(true);
    if (!nota->EnviarNota(false)) {
      nota->ExcluirUltimaNota();
      // The note went: the sales it marked invoiced are free again.
      if (ExecutarMeu(QStringLiteral("select 1 from notfis where c = $1"), {importadas}).Linhas() == 0)
        ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 0 where cod = any(string_to_array($1, ',')::int[])"),
                    {p.lista});
      ExibirMensagem(QStringLiteral("Erro ao gerar NFC-e"),
                     QStringLiteral("Não foi possível enviar a Nota Fiscal de Consumidor eletrônica."), 1, 1);
      enviada = false;
    }
  } else if (p.notaImportacao) {
    nota->VerificarCFO();
    MostrarNotaVisivel(p);
  } else {
    nota->VerificarCFO();
    nota->MostrarUltimaNota();
  }
  liberar(nota);
  return enviada;
}
}  // namespace

std::optional<QString> ListaPedidosFaturamento(const QString& digitada) {
  static const QRegularExpression numero(QStringLiteral("^\\d{1,9}$"));
  QStringList codigos;
  for (const QString& parte : digitada.split(u',')) {
    const QString c = parte.trimmed();
    if (!numero.match(c).hasMatch()) return std::nullopt;
    codigos << c;
  }
  return codigos.join(u',');
}

QString LinhaRequisicaoFaturamento(const QString& lista, bool servico) {
  return servico ? QStringLiteral("&") + lista : lista;
}

ModeloSerieNota ModeloSerieFaturamento(bool nfce, bool servico, const QString& modeloEscolhido) {
  if (servico) return {QStringLiteral("01"), LerNFeFaturamento("Geral", "SerNotFisSer", "004")};
  const QString modelo = nfce ? QStringLiteral("65") : modeloEscolhido.isEmpty() ? QStringLiteral("55") : modeloEscolhido;
  if (modelo == QLatin1String("65")) return {modelo, LerNFeFaturamento("NFC-e", "SerNotFisConEle", "002")};
  if (modelo == QLatin1String("55")) return {modelo, LerTabelaConfig(QStringLiteral("SerNotFis"), QStringLiteral("001"))};
  return {modelo, QString()};
}

bool ConferirCfopFaturamento(const QString& cfop) {
  const QString titulo = QStringLiteral("Erro ao importar");
  if (cfop.trimmed().isEmpty()) {
    ExibirMensagem(titulo, QStringLiteral("Faltou informar o CFOp"), 1, 1);
    return false;
  }
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select 1 from cfo where trim(cfo) = $1 union all select 1 from catcfo where trim(cod::text) = $1 "
                     "limit 1"),
      {cfop.trimmed()});
  if (r.Linhas() > 0) return true;
  ExibirMensagem(titulo, QStringLiteral("CFOp não cadastrado ou não encontrado"), 1, 1);
  return false;
}

ClassesFaturamento ClassesItensFaturamento(const QString& lista) {
  ClassesFaturamento c;
  QList<int> codigos;
  for (const QString& s : lista.split(u',')) codigos << s.toInt();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(mercador.codsecmer, 0) from itepedsa left join mercador on mercador.cod = "
                     "itepedsa.codmer where itepedsa.codped = any($1::integer[])"),
      {VetorPg(codigos)});
  for (int i = 0; i < r.Linhas(); ++i) (SecaoDeServico(InteiroEm(r, i, 0)) ? c.servicos : c.produtos) = true;
  return c;
}

QStringList FecharVendasFaturadas(const QString& lista, bool gerarReceber) {
  QStringList receberes;
  for (const QString& codigo : lista.split(u',')) {
    const int cod = codigo.toInt();
    ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = $1"), {cod});
    if (!gerarReceber) continue;
    // Posting and receivable in one transaction: a failure keeps neither.
    QString titulo;
    const int receber = ReceberVendaSemMensagem(cod, titulo);
    if (receber == 0) {
      if (!titulo.isEmpty()) ExibirMensagem(titulo, UltimaMensagemErro, 1, 1);
      continue;
    }
    receberes << QString::number(receber);
  }
  return receberes;
}

bool FaturarVendas(const PedidoFaturamento& p) {
  const FaturamentoLocalDaExecucao local(p.valoresCompartilhados);
  bool produto = true, servico = false;
  if (!p.nfce) {
    const ClassesFaturamento c = ClassesItensFaturamento(p.lista);
    if (c.produtos && c.servicos) {
      const int divisao = p.escolherDivisao ? p.escolherDivisao() : 1;
      if (divisao < 1 || divisao > 3) return false;   // the question was closed: nothing is invoiced
      produto = divisao != 3;
      servico = divisao != 2;
    } else if (c.servicos) {
      produto = false, servico = true;
    }
  }
  bool enviada = true;
  if (produto && !PassoFaturamento(p, false, true, enviada)) return false;
  if (servico && !PassoFaturamento(p, true, !produto, enviada)) return false;
  const QStringList receberes = FecharVendasFaturadas(p.lista, !p.nfce && p.gerarReceber);
  if (p.podeAbrirReceber && p.mostrarReceber)
    for (const QString& r : receberes) p.mostrarReceber(r.toInt());
  return true;
}

bool LiberarNovoDocumentoFiscal(int codVenda) {
  try {
    TransacaoGuarda t;
    ExecutarMeu(QStringLiteral("delete from notfismov where codtipmov = 2 and codmov = $1"), {codVenda});
    ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 0 where cod = $1"), {codVenda});
    t.Confirmar();
    return true;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro + TextoDaFalha(e), 1, 1);
    return false;
  }
}

void MarcarDocumentoFiscalImpresso(int codVenda) {
  ExecutarMeu(QStringLiteral("update pedsai set notfisimp = 1 where cod = $1"), {codVenda});
}
