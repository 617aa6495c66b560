#include "realestate/registers/proprietarios_imovel.h"

#include <QDate>

#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/mensagem.h"
#include "foundation/ui/form.h"
#include "business/quadro.h"

void GravarContratoAdministracao(const ContratoAdministracao& c) {
  QDate data;
  ExecutarMeu(QStringLiteral("insert into conadmimo (codimo, tipadm, datass, prealu, temadm) values ($1, $2, $3, $4, $5)"),
              {c.codImo, c.tipAdm, LerData(c.datAss, data) ? QVariant(data) : QVariant(), QVariant::fromValue(c.preAlu),
               c.temAdm});
}

Decimal PartesRegistradas(const QString& tabela, int codImo, bool bloquear) {
  if (bloquear) ExecutarMeu(QStringLiteral("select cod from imovel where cod = $1 for update"), {codImo});
  if (tabela == QLatin1String("angimo"))
    return DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(porang), 0) from angimo where codimo = $1"), {codImo}),
                     0, 0);
  const QString sql = tabela == QLatin1String("cliimo")
                          ? QStringLiteral("select coalesce(sum(pordir), 0) from cliimo where codimo = $1 and coalesce(ativo, 1) = 1")
                          : QStringLiteral("select coalesce(sum(pordir), 0) from forimo where codimo = $1 and coalesce(ativo, 1) = 1");
  return DecimalEm(ExecutarMeu(sql, {codImo}), 0, 0);
}

void ConfirmarGravacaoProprietarios(TForm& form, bool perguntar, const std::function<void()>& gravar) {
  if (perguntar && ExibirMensagem(QStringLiteral("Confirmando Contrato"), QStringLiteral("Continuar"), 2, 2) != 1) return;
  try {
    gravar();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao Confirmar Proprietário"), TextoDaFalha(e), 1, 1);
    return;
  }
  form.SetModalResult(mrOk);
}
