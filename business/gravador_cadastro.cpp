#include "business/gravador_cadastro.h"

#include <QStringList>

#include "business/intercambio_formato.h"
#include "foundation/db/campo_tipo.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"

GravadorImportacao::GravadorImportacao(const QString& tabela) {
  const auto info = LerTabela(*Conexao, tabela);
  if (!info) throw tMeuErro(QStringLiteral("A tabela ") + tabela + QStringLiteral(" não existe no banco de dados."));
  tabela_ = info->nome;
  identificador_ = Aspas(info->nome);
  for (const ColunaCatalogo& c : info->colunas) {
    colunas_.insert(c.nome.toLower(), {Aspas(c.nome), TipoDoOid(c.tipo)});
    if (c.nome == QLatin1String("cod") && c.autoInc) codNumerado_ = true;
  }
}

void GravadorImportacao::Gravar(const QString& cod, const std::vector<std::pair<QString, QString>>& campos) const {
  std::vector<Valor> valores;
  QStringList nomes;
  for (const auto& [campo, texto] : campos) {
    if (!Tem(campo) || campo.compare(QLatin1String("cod"), Qt::CaseInsensitive) == 0) continue;
    const Coluna& c = colunas_.value(campo.toLower());
    bool ok = false;
    valores.push_back(ValorDoTextoIntercambio(c.tipo, texto, ok));
    if (!ok) throw tMeuErro(QStringLiteral("Valor inválido para o campo ") + campo + QStringLiteral(": ") + texto);
    nomes << c.nome;
  }
  valores.push_back(cod.trimmed());
  const QString marcaCod = QStringLiteral("$") + QString::number(valores.size());
  QStringList sets;
  for (int i = 0; i < nomes.size(); ++i) sets << nomes[i] + QStringLiteral(" = $") + QString::number(i + 1);
  if (!sets.isEmpty()) {
    const ResultadoPg r = ExecutarPg(*Conexao, QStringLiteral("update %1 set %2 where cod = %3")
                                                   .arg(identificador_, sets.join(QStringLiteral(", ")), marcaCod),
                                     valores);
    if (r.Afetadas() > 0) return;
  } else if (ExecutarPg(*Conexao, QStringLiteral("select 1 from %1 where cod = $1").arg(identificador_), {cod.trimmed()})
                 .Linhas() > 0) {
    return;
  }
  QStringList marcas;
  for (size_t i = 0; i < valores.size(); ++i) marcas << QStringLiteral("$") + QString::number(i + 1);
  nomes << QStringLiteral("cod");
  ExecutarPg(*Conexao, QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(identificador_, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
             valores);
  AvancarSequencia();
}

void GravadorImportacao::AvancarSequencia() const {
  if (!codNumerado_) return;
  // nextval is taken once so that the sequence only ever moves forward.
  ExecutarPg(*Conexao,
             QStringLiteral("select setval(s, greatest((select max(cod) from %1), nextval(s))) "
                            "from (select pg_get_serial_sequence($1, 'cod') as s) q where s is not null")
                 .arg(identificador_),
             {tabela_});
}
