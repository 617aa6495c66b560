#include "finance/receivables/exclusao_receber.h"

#include <QFile>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/estoque.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "finance/collection/alteracao_boleto.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/preencher.h"
#include "foundation/texto/substituir.h"

namespace {

struct ContaExclusao {
  int cod = 0, codCli = 0, codPed = 0, tipCodMov = 0, codMov = 0, codPedSaiRec = 0;
  QString nomeCliente;
};

// A failure with its own message, told once the transaction has rolled
// back; the deletion then ends with "Arquivo de Receber em uso".
struct FalhaExclusaoReceber {
  QString titulo, texto;
};

class DesligarGbdExclusao {
public:
  DesligarGbdExclusao() : salvo_(UsarGBD) { UsarGBD = false; }
  ~DesligarGbdExclusao() { UsarGBD = salvo_; }

private:
  bool salvo_;
};

bool LerContaExclusao(int cod, ContaExclusao& c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.cod, r.codcli, r.codped, r.tipcodmov, r.codmov, r.codpedsairec, cl.fan "
                     "from receber r left join cliente cl on cl.cod = r.codcli where r.cod = $1"),
      {cod});
  if (r.Linhas() == 0) return false;
  c = {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1), InteiroEm(r, 0, 2), InteiroEm(r, 0, 3),
       InteiroEm(r, 0, 4), InteiroEm(r, 0, 5), TextoEm(r, 0, 6)};
  return true;
}

bool ContratoDeVenda(const ContaExclusao& c) {
  return c.tipCodMov == 101 && RegCli.Cadastro[EmpresaAtual].Imobiliario();
}

// The refusals are told at once, or, joined to a caller's transaction,
// once that transaction has closed.
bool RecusarExclusaoReceber(const ContaExclusao& c, bool perguntar) {
  if (c.codPedSaiRec != 0) {
    AvisarAposTransacao(QStringLiteral("Não pode Excluir"),
                        QStringLiteral("Essa conta a receber tem vinculo com vendas, abra a venda e estorne."));
    return true;
  }
  if (ContratoDeVenda(c) &&
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from contrato where cod = $1 and tipcon = 5"), {c.codMov}),
                0, 0) > 0) {
    AvisarAposTransacao(QStringLiteral("Não pode excluir"),
                        QStringLiteral("Existe cessão de direitos para o contrato desta conta, necessário desfazer a cessão"),
                        4);
    return true;
  }
  if (!PermiteExcluir(QStringLiteral("cadrec"))) return true;
  if (InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from parrec where codrec = $1 and pag = 1"), {c.cod}), 0,
                0) > 0) {
    AvisarAposTransacao(QStringLiteral("Não pode Excluir"), QStringLiteral("Existem parcelas já pagas"));
    return true;
  }
  if (c.codPed != 0 && CodCatParPed &&
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from receber left join parrec on parrec.codrec = receber.cod "
                                           "where receber.codped = $1 and parrec.pag = 1"),
                            {c.codPed}),
                0, 0) > 0)
    return true;
  return perguntar &&
         ExibirMensagem(QStringLiteral("Exclusão"), QStringLiteral("Confirma Exclusão?"), 2, 2) != 1;
}

// ConRec 0 on the source order; its own message on failure.
void LiberarPedidoExclusao(const ContaExclusao& c, bool vPed) {
  const QString tabela = vPed ? QStringLiteral("ped") : QStringLiteral("pedsai");
  long long linhas = 0;
  try {
    PontoSalvamento ponto;
    linhas = ExecutarMeu(QStringLiteral("update %1 set conrec = 0 where cod = $1 returning cod").arg(tabela), {c.codPed})
                 .Linhas();
    ponto.Confirmar();
  } catch (const EDatabaseError&) {
    throw FalhaExclusaoReceber{QStringLiteral("Erro ao excluir"), QStringLiteral("Não foi possivel acessar pedido")};
  }
  if (linhas == 0) {
    throw FalhaExclusaoReceber{QStringLiteral("Erro ao excluir"), QStringLiteral("Não foi possivel localizar pedido")};
  }
}

void ExcluirParcelasReceber(const ContaExclusao& c) {
  ExecutarMeu(QStringLiteral("delete from movplaco where codmov = $1 and tipmov = 3"), {c.cod});
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, numblo, vlrpag, datven from parrec where codrec = $1 order by cod"), {c.cod});
  for (int i = 0; i < r.Linhas(); ++i) {
    const long long parcela = TextoEm(r, i, 0).toLongLong();
    ExecutarMeu(QStringLiteral("delete from dadcobrec where codparrec = $1"), {parcela});
    const QDate vencimento = QDate::fromString(TextoEm(r, i, 3), Qt::ISODate);
    RegistrarAlteracaoBoleto(TextoEm(r, i, 1).trimmed(), QString::number(c.codCli), c.nomeCliente,
                             QString::number(c.cod), DecimalEm(r, i, 2).Formatar(2, false),
                             vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                             QStringLiteral("Excluiu conta a receber e a parcela"));
    ExecutarMeu(QStringLiteral("delete from parrec where cod = $1"), {parcela});
  }
}

void RemoverDocumentoContrato(const QString& arquivo) {
  if (arquivo.isEmpty()) return;
  const QString caminho = ResolverCaminho(arquivo);
  if (!QFile::exists(caminho) || QFile::remove(caminho)) return;
  ExibirMensagem(QStringLiteral("Erro ao excluir Arquivo de Contrato"),
                 QStringLiteral("Não foi possível excluir o arquivo:|") + caminho, 4, 1);
}

// The contract's rows; the name of its document when there is a contract.
QString ExcluirContratoReceber(const ContaExclusao& c) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, numcon from contrato where cod = $1"), {c.codMov});
  if (r.Linhas() == 0) return {};
  for (const char* tabela : {"concli", "parcon", "comvenimo"})
    ExecutarMeu(QStringLiteral("delete from %1 where codcon = $1").arg(QLatin1String(tabela)), {c.codMov});
  ExecutarMeu(QStringLiteral("delete from contrato where cod = $1"), {c.codMov});
  return ArquivoDocumentoContrato(InteiroEm(r, 0, 1), c.nomeCliente);
}

// The checks of RecusarExclusaoReceber, taken again on the locked rows: the
// receivable joined to a sale's group, or an instalment received, at
// another workstation while the question was open keeps the receivable.
void ConferirParcelasExclusao(const ContaExclusao& c) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(codpedsairec, 0) from receber where cod = $1 for update"), {c.cod});
  if (r.Linhas() > 0 && InteiroEm(r, 0, 0) != 0)
    throw RecusaSobBloqueio{QStringLiteral("Não pode Excluir"),
                            QStringLiteral("Essa conta a receber tem vinculo com vendas, abra a venda e estorne.")};
  ExigirParcelasAbertas(LadoParcelas::Receber, QStringLiteral("codrec = $1"), {c.cod}, QStringLiteral("Não pode Excluir"),
                        QStringLiteral("Existem parcelas já pagas"));
  if (c.codPed != 0 && CodCatParPed)
    ExigirParcelasAbertas(LadoParcelas::Receber, QStringLiteral("codrec in (select cod from receber where codped = $1)"),
                          {c.codPed}, {}, {});
}

// A refusal (paid instalments, the stock reversal failed) raises
// RecusaSobBloqueio: nothing is kept and the caller tells it after the rollback.
bool ExcluirNaTransacao(const ContaExclusao& c, bool vPed) {
  TransacaoProcedimento t;
  ConferirParcelasExclusao(c);
  RegistrarLogOperacao(QStringLiteral("Receber"), QString::number(c.cod), QStringLiteral("Exclusao"), {}, {}, {});
  QString documento;
  if (c.codPed > 0) {
    LiberarPedidoExclusao(c, vPed);
    // Told once the rollback has released the locked instalments.
    if (!vPed && !RegCli.Cadastro[EmpresaAtual].Academia && !BaixarEstoque(true, true, c.codPed))
      throw RecusaSobBloqueio{QStringLiteral("Baixa cancelada"),
                              QStringLiteral("Erro ao baixar estoque.Mensagem:|") + UltimaMensagemErro};
    ExcluirParcelasReceber(c);
  } else {
    ExcluirParcelasReceber(c);
    if (ContratoDeVenda(c)) {
      documento = ExcluirContratoReceber(c);
      if (!t.Propria()) RemoverDocumentoContrato(documento);
    }
  }
  ExecutarMeu(QStringLiteral("delete from receber where cod = $1"), {c.cod});
  t.Confirmar();
  if (t.Propria()) RemoverDocumentoContrato(documento);
  return true;
}

}  // namespace

QString ArquivoDocumentoContrato(int NumCon, const QString& NomeCliente) {
  QString nome = RemoverTexto(QStringLiteral("/"), NomeCliente, 0);
  nome = RemoverTexto(QStringLiteral("\\"), nome, 0);
  return QStringLiteral("\\doc\\Con") + CompletarEsquerda(NumCon, QStringLiteral("0000000 ")) + nome +
         QStringLiteral(".rtf");
}

bool ExcluirContaReceber(int CodRec, bool vPed, bool Perguntar) {
  DesligarGbdExclusao gbd;
  ContaExclusao c;
  if (!LerContaExclusao(CodRec, c) || RecusarExclusaoReceber(c, Perguntar)) return false;
  try {
    const MotivoLogAntecipado motivo(QStringLiteral("Receber"), QStringLiteral("Exclusao"));
    return ExcluirNaTransacao(c, vPed);
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const FalhaExclusaoReceber& f) {
    AvisarAposTransacao(f.titulo, f.texto);
  } catch (const EDatabaseError&) {
  }
  // Joined to a caller's transaction: told once that transaction has closed.
  AvisarAposTransacao(QStringLiteral("Não pode excluir"), QStringLiteral("Arquivo de Receber em uso"));
  return false;
}
