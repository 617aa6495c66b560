#include "sales/order/importacao_venda.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "business/conflito_estacoes.h"
#include "business/gravador_cadastro.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/valor_campo.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "business/resposta_venda.h"
#include "sales/order/faturamento_venda.h"

namespace {

const char* const kTabelasChaveImportacao[] = {"cliente", "mercador", "cidade"};

// The tables of kTabelasChaveImportacao whose key the server numbers itself.
QStringList ChavesNumeradasImportacao() {
  QStringList tabelas;
  for (const char* nome : kTabelasChaveImportacao) {
    const auto info = LerTabela(*Conexao, QLatin1String(nome));
    if (!info) continue;
    for (const ColunaCatalogo& c : info->colunas)
      if (c.nome == QLatin1String("cod") && c.autoInc) tabelas << QLatin1String(nome);
  }
  return tabelas;
}

// The keys become plain integers: in both dictionaries, and in the tables,
// whose key then takes the server's codes as they come.
void AjustarChavesImportacao(const QStringList& tabelas) {
  for (const QString& arquivo : {QStringLiteral("\\ini\\tabger.ini"), QStringLiteral("\\ini\\tabelas.ini")}) {
    TPerfil ini(arquivo);
    for (const QString& t : tabelas) ini.WriteString(t + QStringLiteral(".campos"), QStringLiteral("cod"), QStringLiteral("integer*"));
  }
  TPerfil(QStringLiteral("\\ini\\tabelas.ini")).WriteString(QStringLiteral("geral"), QStringLiteral("conferido"), QStringLiteral("0"));
  ExibirMensagem(QStringLiteral("Importando venda"),
                 QStringLiteral("Algumas configurações foram feitas para usar esse recurso,  será feita uma atualização, e "
                                "em seguida abra a tela novamente e volte a usar o recurso normalmente"),
                 3, 1);
  for (const QString& t : tabelas)
    ExecutarMeu(QStringLiteral("alter table %1 alter column cod drop default").arg(Aspas(t)));
  ConferirTabelas(QString(), false, nullptr, nullptr, QString());
}

// The named items of a line, in that order.
std::vector<std::pair<QString, QString>> ItensImportacao(const LinhaRespostaVenda& linha, const QStringList& nomes) {
  std::vector<std::pair<QString, QString>> itens;
  for (const QString& n : nomes) itens.emplace_back(n, linha.Valor(n));
  return itens;
}

// The city of the answer.  A local city of the same name and state under
// another code hands its customers and suppliers to the imported code
// before it goes, all in one transaction.
void GravarCidadeImportacao(const LinhaRespostaVenda& linha) {
  const QString cod = linha.Valor(QStringLiteral("Cod")).trimmed();
  TransacaoGuarda transacao;
  GravadorImportacao(QStringLiteral("cidade"))
      .Gravar(cod, ItensImportacao(linha, {QStringLiteral("cid"), QStringLiteral("uf"), QStringLiteral("CodPai"),
                                           QStringLiteral("CodIbg")}));
  const ResultadoPg outras = ExecutarMeu(
      QStringLiteral("select cod from cidade where cod <> $1 and trim(cid) = trim($2) and trim(uf) = trim($3)"),
      {cod, linha.Valor(QStringLiteral("Cid")), linha.Valor(QStringLiteral("Uf"))});
  for (int i = 0; i < outras.Linhas(); ++i) {
    const int antiga = InteiroEm(outras, i, 0);
    for (const char* tabela : {"cliente", "forneced"})
      if (GravadorImportacao(QLatin1String(tabela)).Tem(QStringLiteral("codcid")))
        ExecutarMeu(QStringLiteral("update %1 set codcid = $1 where codcid = $2").arg(QLatin1String(tabela)), {cod, antiga});
    ExecutarMeu(QStringLiteral("delete from cidade where cod = $1"), {antiga});
  }
  transacao.Confirmar();
}

bool ChaveEntre(const LinhaRespostaVenda& linha, std::initializer_list<const char*> chaves) {
  for (const char* c : chaves)
    if (linha.chave == QLatin1String(c)) return true;
  return false;
}

// The new sale's code and, when it could not be written whole, the
// failure text; a refusal of the answer's lines also has its own box, shown
// (before the failure) once the transaction is rolled back.
struct VendaImportada {
  int codigo = 0;
  QString falha;
  QString tituloRecusa;
};

// The sale and its items, inside the caller's transaction.
class EscritaVendaImportada {
public:
  EscritaVendaImportada(const std::vector<LinhaRespostaVenda>& linhas, bool valoresDaLinha, QString codCli,
                        int codigo)
      : linhas_(linhas), valoresDaLinha_(valoresDaLinha), codCli_(std::move(codCli)), codigoFixo_(codigo) {}

  VendaImportada Executar() {
    VendaImportada v;
    try {
      v.codigo = codVenda_ = codigoFixo_ > 0 ? InserirCabecalhoNoCodigo() : InserirCabecalho();
    } catch (const std::exception& e) {
      if (ConflitoEntreEstacoes(e)) throw;
      v.falha = QStringLiteral("Erro ao importar venda.|Mensagem:|") + TextoDaFalha(e);
      return v;
    }
    if (!LerLinhaVenda()) {
      v.tituloRecusa = QStringLiteral("Não pode Importar");
      v.falha = kTextoLinhaVenda;
      return v;
    }
    try {
      GravarProdutos();
      GravarItens(v.codigo);
      GravarTransporte(v.codigo);
    } catch (const std::exception& e) {
      if (ConflitoEntreEstacoes(e)) throw;
      v.falha = QStringLiteral("Erro ao gerar venda.|Mensagem:|") + TextoDaFalha(e);
      return v;
    }
    v.falha = Fechar(v.codigo);
    return v;
  }

private:
  static inline const QString kTextoLinhaVenda =
      QStringLiteral("Terceira linha do arquivo deve ser um comando PedSai ou Transfer. ");

  const LinhaRespostaVenda* Linha(size_t i) const { return i < linhas_.size() ? &linhas_[i] : nullptr; }

  int InserirCabecalho() {
    const QDate hoje = Relogio::Hoje();
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("insert into pedsai (hor, codcli, dat, notfisimp, bai, datprefat) "
                       "values ($1::time, $2, $3, 0, 0, $3) returning cod"),
        {Relogio::Agora().toString(QStringLiteral("hh:mm:ss")), codCli_.toInt(), hoje});
    return InteiroEm(r, 0, 0);
  }

  // The sale under the code it has on the server; the code sequence never
  // hands that code out again.
  int InserirCabecalhoNoCodigo() {
    const QDate hoje = Relogio::Hoje();
    ExecutarMeu(QStringLiteral("insert into pedsai (cod, hor, codcli, dat, notfisimp, bai, datprefat) "
                               "values ($1, $2::time, $3, $4, 0, 0, $4)"),
                {codigoFixo_, Relogio::Agora().toString(QStringLiteral("hh:mm:ss")), codCli_.toInt(), hoje});
    ExecutarMeu(QStringLiteral("select setval(s, greatest((select max(cod) from pedsai), nextval(s))) "
                               "from (select pg_get_serial_sequence('pedsai', 'cod') as s) q where s is not null"));
    return codigoFixo_;
  }

  // Line 4: the sale's values, written at once when the typed code says so.
  bool LerLinhaVenda() {
    const LinhaRespostaVenda* l = Linha(3);
    if (!l || !ChaveEntre(*l, {"PEDSAI", "TRANSFER"})) return false;
    valLiq_ = LerValorCampo(l->Valor(QStringLiteral("ValLiq"))).value_or(Decimal());
    codVen_ = l->Valor(QStringLiteral("CodVen")).trimmed();
    proxima_ = 4;
    if (!valoresDaLinha_) return true;
    const Decimal bruto = LerValorCampo(l->Valor(QStringLiteral("ValBru"))).value_or(Decimal());
    GravarValores(bruto);
    return true;
  }

  void GravarValores(const Decimal& bruto) {
    ExecutarMeu(QStringLiteral("update pedsai set valbru = $1, valliq = $2, valdes = $3, codven = $4 where cod = $5"),
                {bruto.TextoSimples(), valLiq_.TextoSimples(), (bruto - valLiq_).TextoSimples(),
                 codVen_.isEmpty() ? QVariant() : QVariant(codVen_.toInt()), codVenda_});
  }

  void GravarProdutos() {
    const GravadorImportacao produtos(QStringLiteral("mercador"));
    const QStringList campos{QStringLiteral("codbar"), QStringLiteral("mer"), QStringLiteral("codtam"),
                             QStringLiteral("codpad"), QStringLiteral("codsecmer"), QStringLiteral("uni"),
                             QStringLiteral("codclafis"), QStringLiteral("ncm"), QStringLiteral("CodSitOpeSimNac"),
                             QStringLiteral("CodTriIcm"), QStringLiteral("CodOriMer")};
    for (const LinhaRespostaVenda* l = Linha(proxima_); l && l->chave == QLatin1String("MERCADOR"); l = Linha(++proxima_))
      produtos.Gravar(l->Valor(QStringLiteral("cod")), ItensImportacao(*l, campos));
  }

  void GravarItens(int codigo) {
    for (const LinhaRespostaVenda* l = Linha(proxima_); l && ChaveEntre(*l, {"ITEPEDSA", "ITEPEDEN", "ITEDEVCO"});
         l = Linha(++proxima_)) {
      const QString codMer = l->Valor(QStringLiteral("codmer")).trimmed();
      const ResultadoPg produto =
          ExecutarMeu(QStringLiteral("select valcus from mercador where cod = $1"), {codMer.toLongLong()});
      if (codMer.isEmpty() || produto.Linhas() == 0)
        throw tMeuErro(QStringLiteral("Mercadoria não encontrada: ") + codMer);
      const Decimal quantidade = LerValorCampo(l->Valor(QStringLiteral("QuaVen"))).value_or(Decimal());
      const Decimal valor = LerValorCampo(l->Valor(QStringLiteral("ValVen"))).value_or(Decimal());
      ExecutarMeu(QStringLiteral("insert into itepedsa (codped, codmer, quaven, valven, valcus) values ($1, $2, $3, $4, $5)"),
                  {codigo, codMer.toLongLong(), quantidade.TextoSimples(), valor.TextoSimples(),
                   DecimalEm(produto, 0, 0).TextoSimples()});
      brutoItens_ += (quantidade * valor).Arredondar(4);
      totalItens_ += (quantidade * valor).Arredondar(2);
    }
  }

  void GravarTransporte(int codigo) {
    const LinhaRespostaVenda* l = Linha(proxima_);
    if (!l || l->chave != QLatin1String("TRAPEDSA")) return;
    if (GravadorImportacao(QStringLiteral("pedsai")).Tem(QStringLiteral("sitfre")))
      ExecutarMeu(QStringLiteral("update pedsai set sitfre = $1 where cod = $2"),
                  {l->Valor(QStringLiteral("SitFre")).trimmed(), codigo});
  }

  // Several sales in one answer: the gross from the items; then the
  // consignment mark and the totals check.
  QString Fechar(int codigo) {
    Decimal bruto = DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(valbru, 0) from pedsai where cod = $1"), {codigo}), 0, 0);
    if (bruto == Decimal()) {
      bruto = brutoItens_;
      GravarValores(bruto);
    }
    ExecutarMeu(QStringLiteral("update pedsai set vencon = 1 where cod = $1"), {codigo});
    if (totalItens_.Formatar(2, false) != bruto.Formatar(2, false))
      return QStringLiteral("Erro ao gerar venda. Valor bruto da venda não bate com valor bruto dos itens");
    return {};
  }

  const std::vector<LinhaRespostaVenda>& linhas_;
  bool valoresDaLinha_;
  QString codCli_;
  int codigoFixo_ = 0;
  size_t proxima_ = 4;
  int codVenda_ = 0;
  Decimal valLiq_, brutoItens_, totalItens_;
  QString codVen_;
};

// Lines 1 to 3, each written at once.  False after the message when the
// answer cannot be imported.
bool GravarPartesImportacao(const std::vector<LinhaRespostaVenda>& linhas, QString& codCli) {
  if (linhas.empty() || linhas[0].vazia) {
    ExibirMensagem(QStringLiteral("Não pode importar a venda."),
                   QStringLiteral("A venda digitada não foi encontrada no servidor. Verifique o código digitado e tente "
                                  "novamente."),
                   1, 1);
    return false;
  }
  GravarCidadeImportacao(linhas[0]);
  const LinhaRespostaVenda* pais = linhas.size() > 1 ? &linhas[1] : nullptr;
  if (!pais || pais->Valor(QStringLiteral("Cod")).trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode importar a venda."), QStringLiteral("O código do país não foi informado."), 1, 1);
    return false;
  }
  GravadorImportacao(QStringLiteral("pais")).Gravar(pais->Valor(QStringLiteral("Cod")), ItensImportacao(*pais, {QStringLiteral("Pai")}));
  const LinhaRespostaVenda* cliente = linhas.size() > 2 ? &linhas[2] : nullptr;
  if (!cliente || cliente->chave != QLatin1String("CLIENTE")) {
    ExibirMensagem(QStringLiteral("Não pode Importar"), QStringLiteral("Movimento sem Cliente"), 1, 1);
    return false;
  }
  codCli = cliente->Valor(QStringLiteral("Cod")).trimmed();
  auto itens = ItensImportacao(*cliente, {QStringLiteral("Raz"), QStringLiteral("Fan"), QStringLiteral("Rua"),
                                          QStringLiteral("Bai"), QStringLiteral("Cep"), QStringLiteral("Fon"),
                                          QStringLiteral("Cgc"), QStringLiteral("Ins"), QStringLiteral("email"),
                                          QStringLiteral("CodTipCliFat")});
  itens.emplace_back(QStringLiteral("CodCid"), linhas[0].Valor(QStringLiteral("Cod")));
  GravadorImportacao(QStringLiteral("cliente")).Gravar(codCli, itens);
  return true;
}

int ImportarRespostaVenda(const std::vector<LinhaRespostaVenda>& linhas, const OpcoesImportacaoVenda& opcoes) {
  QString codCli;
  if (!GravarPartesImportacao(linhas, codCli)) return 0;
  VendaImportada venda;
  try {
    // The sale it replaces goes in the same transaction, which the server
    // may abort for a conflict between workstations: then it runs once more.
    venda = RepetirSeConflito([&] {
      TransacaoGuarda transacao;
      VendaImportada v;
      v.falha = opcoes.antesDaVenda ? opcoes.antesDaVenda() : QString();
      if (v.falha.isEmpty()) v = EscritaVendaImportada(linhas, opcoes.valoresDaLinhaVenda, codCli, opcoes.codigo).Executar();
      if (v.falha.isEmpty()) transacao.Confirmar();
      return v;
    });
  } catch (const std::exception& e) {
    if (!ConflitoEntreEstacoes(e)) throw;
    venda.falha = TextoDaFalha(e);
  }
  if (!venda.falha.isEmpty()) {
    if (!venda.tituloRecusa.isEmpty()) ExibirMensagem(venda.tituloRecusa, venda.falha, 1, 1);
    ExibirMensagem(QStringLiteral("Venda não gerada"), venda.falha, 1, 1);
    return 0;
  }
  if (opcoes.avisarSucesso)
    ExibirMensagem(QStringLiteral("Concluído"), QStringLiteral("Venda importada com sucesso."), 3, 1);
  return venda.codigo;
}
}  // namespace

std::optional<CodigoImportacao> LerCodigoImportacao(RegraCodigoImportacao regra, const QString& digitado) {
  if (regra == RegraCodigoImportacao::Lista) {
    const std::optional<QString> lista = ListaPedidosFaturamento(digitado);
    if (!lista) return std::nullopt;
    return CodigoImportacao{*lista, {!lista->contains(u','), false}};
  }
  static const QRegularExpression codigo(QStringLiteral("^(\\d{1,9})\\s*(,?)$"));
  const QRegularExpressionMatch m = codigo.match(digitado.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  // The comma only tells this import how to read line 4: the server is asked
  // for the sale's code alone, which it reads as any request.
  const bool virgula = !m.captured(2).isEmpty();
  return CodigoImportacao{m.captured(1), {virgula, true}};
}

bool AjustarChavesParaImportacao() {
  const QStringList numeradas = ChavesNumeradasImportacao();
  if (numeradas.isEmpty()) return false;
  AjustarChavesImportacao(numeradas);
  return true;
}

int ImportarRespostaVendaLida(const QByteArray& conteudo, const OpcoesImportacaoVenda& opcoes) {
  return ImportarRespostaVenda(LerRespostaVenda(conteudo), opcoes);
}

int ImportarVendaTxt(const QString& gDirTabImp, const QString& CodPed, const std::function<void()>& fecharFormulario) {
  return ImportarVendaTxt(gDirTabImp, OpcoesImportacaoVenda{!CodPed.contains(u','), false}, fecharFormulario);
}

int ImportarVendaTxt(const QString& gDirTabImp, const OpcoesImportacaoVenda& opcoes,
                     const std::function<void()>& fecharFormulario) {
  const QString caminho = ResolverCaminho(gDirTabImp + QStringLiteral("/Req.res"));
  if (AjustarChavesParaImportacao()) {
    if (opcoes.ajusteDeChavesFalha) {
      QFile::remove(caminho);
      ExibirMensagem(QStringLiteral("Venda não gerada"), QString(), 1, 1);
    }
    if (fecharFormulario) fecharFormulario();
    return 0;
  }
  QFile arquivo(caminho);
  QByteArray conteudo;
  if (arquivo.open(QIODevice::ReadOnly)) conteudo = arquivo.readAll();
  arquivo.close();
  int codigo = 0;
  try {
    codigo = ImportarRespostaVenda(LerRespostaVenda(conteudo), opcoes);
  } catch (...) {
    QFile::remove(caminho);
    throw;
  }
  QFile::remove(caminho);
  return codigo;
}

void AvisarServidorSemRespostaVenda() {
  ExibirMensagem(QStringLiteral("O servidor não retornou resposta. Verificar:"),
                 QStringLiteral("1: Você está conectado no servidor|2: O Zelkor está aberto no servidor|3: O Zelkor no "
                                "servidor está config. para Monitorar|    (Configuração>Usuario>Geral>Monitorar Requição "
                                "NFe)|4: O servidor tem acesso ao recurso local c:"),
                 1, 1);
}
