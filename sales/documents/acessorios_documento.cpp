#include "sales/documents/acessorios_documento.h"

#include <QVariant>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "sales/documents/membro_documento.h"

namespace {

void GravarLinhaAcessorio(const MembroDocumento& m, int codDoc, int codItem, int codMer, const Decimal& qua,
                          const Decimal& val) {
  QString campos = QStringLiteral("%1, codmer, %2, val, coditeped").arg(m.Ligacao, m.Quantidade);
  QString valores = QStringLiteral("$1, $2, $3, $4, $5");
  if (!m.Entregue.isEmpty()) {
    campos += QStringLiteral(", ") + m.Entregue;
    valores += QStringLiteral(", 0");
  }
  ExecutarMeu(QStringLiteral("insert into %1 (%2) values (%3)").arg(m.Itens, campos, valores),
              {codDoc, codMer, QVariant::fromValue(qua), QVariant::fromValue(val), codItem});
  ExecutarMeu(QStringLiteral("update %1 set %2 = coalesce(%2, 0) + $2 where cod = $1").arg(m.Cabecalho, m.Valor),
              {codDoc, QVariant::fromValue(ArredondarValor(qua * val))});
}

}  // namespace

bool GravarAcessoriosDocumento(const MembroDocumento& m, int codDoc, int codItem, const QString& nomes,
                               const std::vector<AcessorioEscolhido>& itens) {
  try {
    TransacaoGuarda transacao;
    ExecutarMeu(QStringLiteral("update %1 set coditeped = -1, obs = case when $2::text = '' then obs "
                               "when coalesce(obs, '') = '' then $2::text else obs || chr(13) || chr(10) || $2::text end "
                               "where cod = $1")
                    .arg(m.Itens),
                {codItem, nomes});
    for (const AcessorioEscolhido& a : itens) {
      GravarLinhaAcessorio(m, codDoc, codItem, a.codMer, a.quantidade, a.valor);
      const ResultadoPg conjugados = ExecutarMeu(
          QStringLiteral("select codacesec, coalesce(qua, 0) from acecon where codacepri = $1 order by cod"), {a.codMer});
      for (int l = 0; l < conjugados.Linhas(); ++l)
        GravarLinhaAcessorio(m, codDoc, codItem, InteiroEm(conjugados, l, 0), a.quantidade * DecimalEm(conjugados, l, 1),
                             Decimal());
    }
    transacao.Confirmar();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"),
                   QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return false;
  }
  return true;
}
