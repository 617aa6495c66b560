#include "invoicing/imports/resposta_dos.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <optional>
#include <stdexcept>
#include <vector>

#include "business/intercambio_formato.h"
#include "business/sql_meu.h"
#include "foundation/decimal.h"
#include "foundation/geral/banco.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/separadores.h"
#include "platform/tabela_paradox.h"

namespace {
const QString kTituloFalhaDos = QStringLiteral("Não pode importar");

TabelaParadox TabelaDos(const char* chave, const char* padrao) {
  const QString nome = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("SistemaDos"),
                                   QLatin1String(chave), QLatin1String(padrao))
                           .trimmed();
  const QString pasta = LerTabelaConfig(QStringLiteral("LocImpNotFis"), QString()).trimmed();
  return LerTabelaParadox(ResolverCaminho(QDir(pasta).filePath(nome)));
}

std::optional<size_t> RegistroDos(const TabelaParadox& t, const QString& campo, const QString& valor,
                                  bool inicio = false) {
  for (size_t i = 0; i < t.registros.size(); ++i) {
    const QString v = t.Valor(i, campo);
    if (inicio ? v.startsWith(valor) : v.trimmed() == valor.trimmed()) return i;
  }
  return std::nullopt;
}

// A legacy number in the workstation's notation, four decimals at most.
Decimal DecimalDos(const QString& texto) { return Decimal::LerSimples(texto.trimmed()).value_or(Decimal()); }
QString TextoDos(const Decimal& v) {
  return v.TextoSimples().replace(u'.', SeparadorDecimalAtual());
}

struct ParteDos {
  QString cod, nome, rua, cep, cidade, uf, documento, inscricao, fone, bairro, email, cadastro;
};

ParteDos LerParteDos(const TabelaParadox& t, size_t i) {
  ParteDos p{t.Valor(i, "m1"), t.Valor(i, "m2"), t.Valor(i, "m3"), t.Valor(i, "m4"), t.Valor(i, "m5"),
             t.Valor(i, "m6"), t.Valor(i, "m7"), t.Valor(i, "m8"), t.Valor(i, "m11"), t.Valor(i, "m17"),
             t.Valor(i, "m25"), {}};
  const QDate d = QDate::fromString(t.Valor(i, "m95"), QStringLiteral("yyyyMMdd"));
  if (d.isValid()) p.cadastro = d.toString(QStringLiteral("dd/MM/yyyy"));
  return p;
}

// The customer's document: its CNPJ, its CPF when it has none, and a
// question when it has both (the CPF drops the state registration).
void DocumentoClienteDos(ParteDos& p, const QString& cpf) {
  if (p.documento.isEmpty()) {
    p.documento = cpf;
    p.inscricao.clear();
    return;
  }
  if (cpf.isEmpty()) return;
  const int r = ExibirMensagemBotoes(QStringLiteral("Emitindo Nota Fiscal"), QStringLiteral("Deseja emitir por"), 2,
                                     {1, 2}, {QStringLiteral("CNPJ"), QStringLiteral("CPF")});
  if (r == 2) {
    p.documento = cpf;
    p.inscricao.clear();
  }
}

// The party of the load by its movement code; nullopt after the message.
std::optional<ParteDos> ParteDaCarga(const QString& movimento, const QString& codigo) {
  auto falha = [](const char* cadastro) {
    ExibirMensagem(kTituloFalhaDos,
                   QStringLiteral("Não foi possível importar os dados porque o cadastro ") + QString::fromUtf8(cadastro) +
                       QStringLiteral(" não foi encontrado no sistema em DOS."),
                   1, 1);
    return std::nullopt;
  };
  if (movimento == QLatin1String("01") || movimento == QLatin1String("05")) {
    const TabelaParadox t = TabelaDos("Fornecedores", "FORNEC.DB");
    const auto i = RegistroDos(t, QStringLiteral("m15"), codigo);
    if (!i) return falha("do fornecedor");
    return LerParteDos(t, *i);
  }
  if (movimento == QLatin1String("06") || movimento == QLatin1String("07")) {
    const TabelaParadox t = TabelaDos("Lojas", "LOJA.DB");
    const auto i = RegistroDos(t, QStringLiteral("m1"), codigo);
    if (!i) return falha("da loja");
    ParteDos p = LerParteDos(t, *i);
    p.cadastro = QStringLiteral("18/06/2013");
    return p;
  }
  const TabelaParadox t = TabelaDos("Clientes", "CLIENTE.DB");
  const auto i = RegistroDos(t, QStringLiteral("m15"), codigo);
  if (!i) return falha("do cliente");
  ParteDos p = LerParteDos(t, *i);
  DocumentoClienteDos(p, t.Valor(*i, "m9"));
  return p;
}

struct ItemDos {
  QString codigo;
  Decimal quantidade, preco;
};

std::vector<ItemDos> ItensDaCarga(const QString& chave) {
  const TabelaParadox t = TabelaDos("ItensRomaneio", "ITEROM.DB");
  std::vector<ItemDos> itens;
  for (size_t i = 0; i < t.registros.size(); ++i) {
    if (t.Valor(i, "m1") != chave) continue;
    ItemDos item{t.Valor(i, "m2"), DecimalDos(t.Valor(i, "m4")), DecimalDos(t.Valor(i, "m5"))};
    if (item.quantidade > Decimal() && item.preco > Decimal()) itens.push_back(item);
  }
  return itens;
}

QByteArray LinhaDos(const char* tabela, std::vector<ItemIntercambio> itens) {
  return EscreverLinhaIntercambio(QLatin1String(tabela), itens);
}

// Lines 1 to 3: the party's city, its country and the party; false after
// the message when the city is not registered.
bool LinhasParteDos(QByteArray& saida, const ParteDos& p) {
  const ResultadoPg cidade = ExecutarMeu(
      QStringLiteral("select c.cod, coalesce(c.codibg::text, ''), coalesce(c.codpai::text, ''), coalesce(p.pai, '') "
                     "from cidade c left join pais p on p.cod = c.codpai where c.cid = $1 and c.uf = $2 limit 1"),
      {p.cidade, p.uf});
  if (cidade.Linhas() == 0) {
    ExibirMensagem(QStringLiteral("Erro na Cidade-UF"),
                   QStringLiteral("Cidade ") + p.cidade + QStringLiteral(" Uf ") + p.uf + QStringLiteral(" Nao Encontrada."),
                   1, 1);
    return false;
  }
  saida += LinhaDos("cidade", {{"cod", TextoEm(cidade, 0, 0)}, {"CID", p.cidade}, {"UF", p.uf},
                               {"CodIbg", TextoEm(cidade, 0, 1)}, {"CodPai", TextoEm(cidade, 0, 2)}});
  saida += LinhaDos("pais", {{"cod", TextoEm(cidade, 0, 2)}, {"pai", TextoEm(cidade, 0, 3)}});
  saida += LinhaDos("cliente", {{"cod", p.cod}, {"Fan", p.nome}, {"Raz", p.nome}, {"End", p.rua}, {"Bai", p.bairro},
                                {"Cep", p.cep}, {"Fon", p.fone}, {"Cgc", p.documento}, {"Ins", p.inscricao},
                                {"DatCad", p.cadastro}, {"email", p.email}});
  return true;
}

// Lines 4 to 6: the load's values, its products and its items.
void LinhasCargaDos(QByteArray& saida, const TabelaParadox& cargas, size_t carga, const QString& codSitOpeSimNac) {
  const QString chave = cargas.Valor(carga, "m1");
  const std::vector<ItemDos> itens = ItensDaCarga(chave);
  Decimal bruto;
  for (const ItemDos& i : itens) bruto += i.quantidade * i.preco;
  saida += LinhaDos("PedSai", {{"ValBru", TextoDos(bruto)},
                               {"ValLiq", TextoDos(bruto - DecimalDos(cargas.Valor(carga, "m6")))},
                               {"codven", cargas.Valor(carga, "m4")}});
  const TabelaParadox produtos = TabelaDos("Produtos", "PRODUTO.DB");
  for (const ItemDos& i : itens) {
    const auto p = RegistroDos(produtos, QStringLiteral("m1"), i.codigo);
    auto v = [&](const char* campo) { return p ? produtos.Valor(*p, QLatin1String(campo)) : QString(); };
    const QString barras = v("m12").isEmpty() ? i.codigo : v("m12");
    saida += LinhaDos("mercador", {{"Cod", i.codigo}, {"CodBar", barras}, {"CodTam", v("m8")}, {"Mer", v("m2")},
                                   {"Uni", v("m13")}, {"ValCus", TextoDos(DecimalDos(v("m5")))},
                                   {"ValVen", TextoDos(DecimalDos(v("m6")))}, {"ncm", v("m19")},
                                   {"codorimer", "0"}, {"CodSitOpeSimNac", codSitOpeSimNac}});
  }
  for (const ItemDos& i : itens)
    saida += LinhaDos("itepedsa", {{"codbar", i.codigo}, {"codmer", i.codigo}, {"quaven", TextoDos(i.quantidade)},
                                   {"valven", TextoDos(i.preco)}});
}

// The whole answer, or nullopt after the message of what was missing.
std::optional<QByteArray> RespostaDos(const QString& cha, const QString& codSitOpeSimNac) {
  const TabelaParadox cargas = TabelaDos("Romaneios", "ROMANEIO.DB");
  const auto carga = RegistroDos(cargas, QStringLiteral("m1"), cha, true);
  if (!carga) {
    ExibirMensagem(kTituloFalhaDos,
                   QStringLiteral("Não foi possível importar os dados porque o romaneio ") + cha +
                       QStringLiteral(" não foi encontrado no sistema em DOS."),
                   1, 1);
    return std::nullopt;
  }
  const std::optional<ParteDos> parte = ParteDaCarga(cha.right(2), cargas.Valor(*carga, "m1").mid(10, 6).trimmed());
  if (!parte) return std::nullopt;
  QByteArray saida;
  if (!LinhasParteDos(saida, *parte)) return std::nullopt;
  LinhasCargaDos(saida, cargas, *carga, codSitOpeSimNac);
  return saida;
}
}  // namespace

void GeraArquivoDos(const QString& pastaImpressao, const QString& cha, const QString& codSitOpeSimNac) {
  std::optional<QByteArray> resposta;
  try {
    resposta = RespostaDos(cha, codSitOpeSimNac);
  } catch (const std::runtime_error& e) {
    ExibirMensagem(kTituloFalhaDos, QString::fromUtf8(e.what()), 1, 1);
  }
  const QString temporario = QDir(pastaImpressao).filePath(QStringLiteral("Req.tmp"));
  QFile::remove(temporario);
  if (!resposta) return;
  QFile f(temporario);
  if (!f.open(QIODevice::WriteOnly) || f.write(*resposta) != resposta->size()) {
    f.close();
    QFile::remove(temporario);
    ExibirMensagem(kTituloFalhaDos, QStringLiteral("Não foi possível gravar ") + temporario, 1, 1);
    return;
  }
  f.close();
  // The answer appears whole, under its final name, once written.
  Relogio::Dormir(2000);
  QFile::rename(temporario, QDir(pastaImpressao).filePath(QStringLiteral("Req.res")));
}
