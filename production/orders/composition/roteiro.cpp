#include "production/orders/composition/roteiro.h"

#include <QDate>
#include <QTime>

#include "business/envio_producao.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/texto/numeros.h"
#include "production/orders/composition/gravacao.h"

namespace composicao {

namespace {
QVariant CodigoOuNulo(int cod) { return cod ? QVariant(cod) : QVariant(); }

QVariant TempoOuNulo(const QString& texto) {
  const QTime t = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm:ss"));
  return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
}

QVariant DataOuNulo(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

// Inserts or updates a row of the table by key; campos and valores in order.
void GravarLinha(const QString& tabela, int cod, const QStringList& campos, const QVariantList& valores) {
  QStringList marcas, atribuicoes;
  for (int i = 0; i < campos.size(); ++i) {
    marcas << QStringLiteral("$%1").arg(i + 1);
    atribuicoes << QStringLiteral("%1 = $%2").arg(campos[i]).arg(i + 1);
  }
  if (cod) {
    QVariantList comChave = valores;
    comChave << cod;
    ExecutarMeu(QStringLiteral("update %1 set %2 where cod = $%3")
                    .arg(tabela, atribuicoes.join(QStringLiteral(", ")))
                    .arg(campos.size() + 1),
                comChave);
  } else {
    ExecutarMeu(QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(tabela, campos.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                valores);
  }
}
}  // namespace

void GravarMaquina(const MaquinaDigitada& m) {
  const ResultadoPg linha = ExecutarMeu(
      QStringLiteral("select cod from opeprome where codmerpro = $1 and codopepro = $2 order by cod limit 1"),
      {m.produto, ConverterInteiro(m.operacao)});
  GravarLinha(QStringLiteral("maqprome"), m.cod, {"codmermas", "codmersla", "qua", "codopepromer"},
              {m.produto, CodigoOuNulo(CodigoDaReferencia(m.maquina)), TempoOuNulo(m.tempo),
               linha.Linhas() ? QVariant(InteiroEm(linha, 0, 0)) : QVariant()});
}

void GravarTipoFuncionarioMaquina(int cod, int maquina, const QString& tipo) {
  GravarLinha(QStringLiteral("tipfunma"), cod, {"codmaqpromer", "codtipfun"},
              {maquina, CodigoOuNulo(ConverterInteiro(tipo))});
}

void GravarAcessorioMaquina(int cod, int maquina, const QString& referencia) {
  GravarLinha(QStringLiteral("acemaq"), cod, {"codmaqpromer", "codmaq"},
              {maquina, CodigoOuNulo(CodigoDaReferencia(referencia))});
}

void GravarDetalhe(const DetalheDigitado& d) {
  GravarLinha(QStringLiteral("detopepromer"), d.cod, {"codmer", "codopepro", "codpad", "codtam", "det"},
              {RetornaMercadoriaFichaTecnica(d.referencia), CodigoOuNulo(ConverterInteiro(d.operacao)), d.cor.trimmed(),
               d.tamanho.trimmed(), d.detalhe});
}

void GravarCriacao(const CriacaoDigitada& c) {
  QStringList campos{"codmer", "codopecrimer", "obs", "quaref"};
  QVariantList valores{c.produto, CodigoOuNulo(ConverterInteiro(c.operacao)), c.obs, ConverterInteiro(c.refeito)};
  // A date is written only when it is filled; an alteration keeps the other.
  for (const auto& [campo, texto] : {std::pair{"datini", c.inicio}, std::pair{"datfin", c.fim}}) {
    const QVariant data = DataOuNulo(texto);
    if (data.isNull()) continue;
    campos << QLatin1String(campo);
    valores << data;
  }
  GravarLinha(QStringLiteral("crimer"), c.cod, campos, valores);
}

void ExcluirRoteiro(TabelaRoteiro tabela, int cod) {
  static const char* const nomes[] = {"maqprome", "tipfunma", "acemaq", "detopepromer", "crimer"};
  ExecutarMeu(QStringLiteral("delete from %1 where cod = $1").arg(QLatin1String(nomes[static_cast<int>(tabela)])),
              {cod});
}

TabelaMedidas LerTabelaMedidas(int produto, const QString& referencia) {
  TabelaMedidas t;
  const ResultadoPg tam = ExecutarMeu(
      QStringLiteral("select distinct coalesce(codtam, '') from mercador where codbar = $1"
                     " and (ativo is null or ativo = 1) order by 1"),
      {referencia});
  for (int i = 0; i < tam.Linhas(); ++i) t.tamanhos << TextoEm(tam, i, 0);
  const ResultadoPg med = ExecutarMeu(
      QStringLiteral("select distinct m.codmed, coalesce(d.med, '') from mermed m left join medida d on d.cod = m.codmed"
                     " where m.codmer = $1 order by 1"),
      {produto});
  for (int i = 0; i < med.Linhas(); ++i) t.medidas << TextoEm(med, i, 0) + QStringLiteral(" - ") + TextoEm(med, i, 1);
  const ResultadoPg val =
      ExecutarMeu(QStringLiteral("select codmed, codtam, med from mermed where codmer = $1"), {produto});
  for (int i = 0; i < val.Linhas(); ++i) {
    const int linha = [&] {
      for (int l = 0; l < t.medidas.size(); ++l)
        if (CodigoMedida(t.medidas[l]) == InteiroEm(val, i, 0)) return l;
      return -1;
    }();
    const int coluna = static_cast<int>(t.tamanhos.indexOf(TextoEm(val, i, 1)));
    if (linha >= 0 && coluna >= 0) t.valores[{linha, coluna}] = DecimalEm(val, i, 2).Formatar(2, false);
  }
  return t;
}

QString EntradaMedida(const QString& codigo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, med from medida where cod = $1"), {ConverterInteiro(codigo)});
  return r.Linhas() ? TextoEm(r, 0, 0) + QStringLiteral(" - ") + TextoEm(r, 0, 1) : QString();
}

int CodigoMedida(const QString& entrada) { return entrada.section(u'-', 0, 0).trimmed().toInt(); }

void SalvarTabelaMedidas(int produto, const std::vector<CelulaMedida>& celulas) {
  TransacaoGuarda transacao;
  for (const CelulaMedida& c : celulas) {
    if (c.valor.trimmed().isEmpty() || !c.medida) continue;
    const QVariantList chave{produto, c.tamanho, c.medida, QVariant::fromValue(ConverterMoeda(c.valor))};
    const ResultadoPg r = ExecutarMeu(QStringLiteral("update mermed set med = $4 where codmer = $1 and codtam = $2"
                                                     " and codmed = $3 returning codmer"),
                                      chave);
    if (!r.Linhas())
      ExecutarMeu(QStringLiteral("insert into mermed (codmer, codtam, codmed, med) values ($1, $2, $3, $4)"), chave);
  }
  transacao.Confirmar();
}

void ExcluirMedida(int produto, int medida) {
  ExecutarMeu(QStringLiteral("delete from mermed where codmer = $1 and codmed = $2"), {produto, medida});
}

}  // namespace composicao
