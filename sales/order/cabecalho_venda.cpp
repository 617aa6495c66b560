#include "sales/order/cabecalho_venda.h"

#include "business/alterar_registro.h"
#include "business/gbd.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "sales/order/entrega_veiculo_venda.h"

void CamposCabecalhoVenda(const CabecalhoVenda& c, const QString& hora, const QString& codUsuario, QStringList& campos,
                          QStringList& valores) {
  const std::pair<const char*, QString> pares[] = {
      {"Dat", c.Dat},
      {"Hor", hora},
      {"rom", c.Rom},
      {"OrdEnt", c.OrdEnt},
      {"CodVen", c.CodVen},
      {"CodCli", c.CodCli},
      {"CodCat", c.CodCat},
      {"Bai", QStringLiteral("0")},
      {"NotFisImp", QStringLiteral("0")},
      {"ConRec", QStringLiteral("0")},
      {"CodCom", QStringLiteral("0")},
      {"VenCon", QStringLiteral("1")},
      {"DatPreFat", c.DatPreFat},
      {"CodCFO", c.CodCFO.trimmed().isEmpty() ? QStringLiteral("1") : c.CodCFO},
      {"CodDig", codUsuario},
      {"CodGui", c.CodGui},
      {"NumFicGui", c.NumFicGui},
      {"CodForPag", c.CodForPag},
      {"CodTipMar", c.CodTipMar},
  };
  campos.clear();
  valores.clear();
  for (const auto& [nome, valor] : pares) campos << QLatin1String(nome), valores << valor;
  if (!c.ParEnt.isEmpty()) campos << QStringLiteral("ParEnt"), valores << c.ParEnt;
}

QStringList PadroesCabecalhoVenda() {
  QStringList pares;
  const LeituraDicionario dic;
  for (const auto& [campo, valor] : dic.Secao(QStringLiteral("PedSai.ValorDefault")))
    pares << campo + u'=' + valor;
  return pares;
}

std::optional<int> GravarCabecalhoVenda(const CabecalhoVenda& c, QString& proximoCodigo, bool mecanica,
                                        QString* aviso) {
  QStringList campos, valores;
  CamposCabecalhoVenda(c, Relogio::Agora().time().toString(QStringLiteral("HH:mm:ss")), Pg.gCodUsuario, campos,
                       valores);
  QString chave = QString::number(proximoCodigo.trimmed().toInt() + 1);
  // The manager applies its own defaults; they are not part of its request.
  if (!AlterarRegistro(QStringLiteral("PedSai"), chave, campos, valores, true,
                       UsarGBD ? QStringList() : PadroesCabecalhoVenda()))
    return std::nullopt;
  proximoCodigo = chave;
  bool ok = false;
  const int cod = chave.toInt(&ok);
  if (!ok || ExecutarMeu(QStringLiteral("select 1 from pedsai where cod = $1"), {cod}).Linhas() == 0) {
    UltimaMensagemErro = QStringLiteral("Venda não encontrada: ") + chave;
    return std::nullopt;
  }
  try {
    PontoSalvamento complementos;
    if (mecanica && !c.PlaVei.trimmed().isEmpty() && ExisteColuna(QStringLiteral("pedsai"), QStringLiteral("plavei")))
      ExecutarMeu(QStringLiteral("update pedsai set plavei = $2 where cod = $1"), {cod, c.PlaVei});
    if (!c.CodTra.trimmed().isEmpty() || !c.SitFre.trimmed().isEmpty())
      ExecutarMeu(QStringLiteral("insert into trapedsa (codpedsai, codtra, sitfre) values ($1, $2, $3)"),
                  {cod, c.CodTra.trimmed().isEmpty() ? QVariant() : QVariant(c.CodTra.trimmed().toInt()),
                   c.SitFre.trimmed().isEmpty() ? QVariant() : QVariant(c.SitFre.trimmed())});
    CopiarEnderecoEntregaVenda(cod, c.CodCli.trimmed().toInt());
    if (mecanica) CopiarVeiculoDaPlacaVenda(cod, c.CodCli.trimmed().toInt(), c.PlaVei);
    complementos.Confirmar();
  } catch (const std::exception& e) {
    // The header stands; what failed after it is told.
    UltimaMensagemErro = TextoDaFalha(e);
    if (aviso)
      *aviso = UltimaMensagemErro;
    else
      ExibirMensagem(QStringLiteral("Erro"), UltimaMensagemErro, 1, 1);
  }
  return cod;
}

QString RetornaData() {
  if (!UsarGBD) return Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  const RespostaGBD r = ExecutarComandoGBD(QStringLiteral("RetornaDataSistema"), {});
  if (!r.ok) {
    ExibirMensagem(QStringLiteral("Erro ao buscar data do servidor"), QStringLiteral("Mensagem:") + r.mensagem, 1, 1);
    return {};
  }
  return r.Resultado();
}
