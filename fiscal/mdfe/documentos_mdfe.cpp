#include "fiscal/mdfe/documentos_mdfe.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "business/chave_acesso.h"
#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/mdfe/manifesto.h"
#include "fiscal/mdfe/painel_mdfe.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "business/quadro.h"

namespace {
const QString kNaoPodeInserir = QStringLiteral("Não pode inserir!");

QString T(const char* s) { return QString::fromUtf8(s); }

// Runs apagar in a transaction of its own.
void ApagarEmTransacaoMdf(const std::function<void()>& apagar) {
  TransacaoGuarda transacao;
  apagar();
  transacao.Confirmar();
}

int NovaLinhaMdf(const char* tabela, const char* vinculo, int pai) {
  const int cod = NovoCodigoMdf(tabela);
  Conexao->ExecSQL(QStringLiteral("insert into %1 (cod, %2) values ($1, $2)").arg(T(tabela), T(vinculo)), {cod, pai});
  return cod;
}

// A grid over sql (parameter :c) with its "I" and "E" buttons, in a panel.
struct GradeMdf {
  Consulta* q;
  TDataSource* fonte;
  TDBGrid* grade;
  QPushButton* inserir;
  QPushButton* excluir;
  QWidget* caixa;
  GradeMdf(QWidget* dono, const char* nome, const QString& sql,
           std::initializer_list<std::pair<const char*, const char*>> titulos) {
    caixa = new QWidget(dono);
    caixa->setObjectName(QStringLiteral("qt_") + T(nome));
    auto* h = new QHBoxLayout(caixa);
    q = new Consulta(caixa);
    q->SQL << sql;
    std::vector<std::pair<QString, QString>> t;
    for (const auto& [c, l] : titulos) t.emplace_back(T(c), T(l));
    q->AfterOpen = [t](TDataSet& ds) {
      for (const auto& f : ds.Fields()) f->Visible = false;
      for (const auto& [c, l] : t)
        if (TField* f = ds.FindField(c)) {
          f->Visible = true;
          f->DisplayLabel = l;
        }
    };
    fonte = new TDataSource(caixa);
    fonte->SetDataSet(q);
    grade = new TDBGrid(caixa);
    grade->setObjectName(T(nome));
    h->addWidget(grade);
    auto* v = new QVBoxLayout;
    inserir = new QPushButton(QStringLiteral("I"), caixa);
    inserir->setObjectName(QStringLiteral("bIns") + T(nome).mid(1));
    excluir = new QPushButton(QStringLiteral("E"), caixa);
    excluir->setObjectName(QStringLiteral("bExc") + T(nome).mid(1));
    v->addWidget(inserir);
    v->addWidget(excluir);
    v->addStretch();
    h->addLayout(v);
  }
  void Ler(int pai) {
    q->Close();
    q->SetParam(QStringLiteral("c"), pai);
    q->Open();
    grade->SetDataSource(nullptr);
    grade->SetDataSource(fonte);
  }
  int Atual() const { return q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("cod"))->AsInteger() : 0; }
  QString Texto(const char* campo) const { return q->FieldByName(T(campo))->AsString().trimmed(); }
};

bool ConfirmarExclusaoItemMdf(const char* titulo, const QString& texto) {
  return ExibirMensagemBotoes(T(titulo), texto, 2, {1, 2}, {QStringLiteral("&Excluir"), QStringLiteral("&Não Excluir")}) ==
         1;
}

// Seals of a unit (of transport or of cargo) until "&Terminar".
void InserirLacresMdf(QWidget* dono, const char* tabela, const char* vinculo, int unidade, const char* titulo,
                      const char* sufixoRepetido) {
  PainelMdf painel(dono, "pInsLac", "&Inserir", "&Terminar");
  QLineEdit* numero = painel.Texto("eNumLac", "* N° Lacre:");
  for (;;) {
    numero->clear();
    if (!painel.Mostrar(titulo, "fInsLacMdf")) return;
    const QString n = numero->text().trimmed();
    QString recusa;
    if (n.isEmpty())
      recusa = QStringLiteral("É necessário informar um número de lacre.");
    else if (ValorConsultaMdf(QStringLiteral("select 1 from %1 where %2 = :p0 and %1 = :p1").arg(T(tabela), T(vinculo)),
                              {unidade, n})
                 .isValid())
      recusa = QStringLiteral("O número de lacre ") + n + QStringLiteral(" já existe na lista ") + T(sufixoRepetido);
    if (!recusa.isEmpty()) {
      ExibirMensagem(kNaoPodeInserir, recusa, 4, 1);
      continue;
    }
    Conexao->ExecSQL(QStringLiteral("insert into %1 (%2, %1) values ($1, $2)").arg(T(tabela), T(vinculo)), {unidade, n});
  }
}

void LigarLacresMdf(GradeMdf& lacres, QWidget* dono, const char* tabela, const char* vinculo,
                    const std::function<int()>& unidade, const char* titulo, const char* sufixo) {
  QObject::connect(lacres.inserir, &QPushButton::clicked, dono, [&lacres, dono, tabela, vinculo, unidade, titulo, sufixo] {
    InserirLacresMdf(dono, tabela, vinculo, unidade(), titulo, sufixo);
    lacres.Ler(unidade());
  });
  QObject::connect(lacres.excluir, &QPushButton::clicked, dono, [&lacres, tabela, unidade] {
    const int lacre = lacres.Atual();
    if (!lacre || !ConfirmarExclusaoItemMdf("Excluindo Lacre", QStringLiteral("Deseja excluir o Lacre ") +
                                                                  lacres.Texto(tabela) + QStringLiteral("?")))
      return;
    Conexao->ExecSQL(QStringLiteral("delete from %1 where cod = $1").arg(T(tabela)), {lacre});
    lacres.Ler(unidade());
  });
}

// Units of cargo of a unit of transport until "&Terminar".
void InserirUnidadesCargaMdf(QWidget* dono, int uniTra) {
  PainelMdf painel(dono, "pInsUniCar", "&Inserir", "&Terminar");
  tEditFind* tipo = painel.Busca("eCodTipUniCar", "* Tipo:", "TipUniCar", "Cod", "TipUniCar");
  QLineEdit* ide = painel.Texto("eIdeUniCar", "* Identificação:");
  QLineEdit* rateada = painel.Texto("eQuaRatUniCar", "Qtde Rateada:");
  int atual = 0;
  GradeMdf lacres(painel.Painel(), "gLacUniCar",
                  QStringLiteral("select cod, lacunicarunitradocfismdf from lacunicarunitradocfismdf "
                                 "where codunicarunitradocfismdf = :c order by cod"),
                  {{"lacunicarunitradocfismdf", "N° Lacre"}});
  painel.Linha(lacres.caixa);
  LigarLacresMdf(lacres, painel.Painel(), "LacUniCarUniTraDocFisMDF", "CodUniCarUniTraDocFisMDF",
                 [&atual] { return atual; }, "Inserir Lacre da Unidade de Carga", "de Lacres dessa Unidade de Carga.");
  for (;;) {
    atual = NovaLinhaMdf("UniCarUniTraDocFisMDF", "CodUniTraDocFisMDF", uniTra);
    tipo->Clear();
    ide->clear();
    rateada->clear();
    lacres.Ler(atual);
    const bool inserir = painel.Mostrar("Inserir Unidade de Carga", "fInsUniCarMdf");
    QString recusa;
    if (inserir) {
      if (tipo->Text().trimmed().isEmpty())
        recusa = QStringLiteral("É necessário informar o tipo de Carga.");
      else if (ide->text().trimmed().isEmpty())
        recusa = QStringLiteral("É necessário informar a identificação da Carga.");
      else
        Conexao->ExecSQL(QStringLiteral("update unicarunitradocfismdf set ide = $2, quarat = $3, "
                                        "qualac = coalesce(qualac, 0) + 1, codtipunicar = $4 where cod = $1"),
                         {atual, ide->text().trimmed().toUpper(),
                          rateada->text().trimmed().isEmpty() ? QVariant() : QVariant(rateada->text().trimmed()),
                          tipo->Text().trimmed()});
    }
    if (!recusa.isEmpty()) ExibirMensagem(kNaoPodeInserir, recusa, 4, 1);
    if (!inserir || !recusa.isEmpty())
      ApagarEmTransacaoMdf([atual] { ExcluirUnidadeCargaMdf(atual); });
    if (!inserir) return;
  }
}

// Units of transport of a document until "&Terminar".
void InserirUnidadesTransporteMdf(QWidget* dono, int documento, const std::function<bool()>& notaValida) {
  if (!notaValida()) {
    ExibirMensagem(kNaoPodeInserir, QStringLiteral("O campo N° Nota Fiscal está vazio ou é inválido."), 4, 1);
    return;
  }
  PainelMdf painel(dono, "pInsUniTra", "&Inserir", "&Terminar");
  painel.Cabecalho("Unidade de Transporte");
  tEditFind* tipo = painel.Busca("eCodTipUniTra", "* Tipo:", "TipUniTra", "Cod", "TipUniTra");
  QLineEdit* ide = painel.Texto("eIdeUniTra", "* Identificação:");
  QLineEdit* rateada = painel.Texto("eQuaRatUniTra", "Qtde Rateada:");
  int atual = 0;
  GradeMdf lacres(painel.Painel(), "gLacUniTra",
                  QStringLiteral("select cod, lacunitradocfismdf from lacunitradocfismdf "
                                 "where codunitradocfismdf = :c order by cod"),
                  {{"lacunitradocfismdf", "N° Lacre"}});
  painel.Linha(lacres.caixa);
  LigarLacresMdf(lacres, painel.Painel(), "LacUniTraDocFisMDF", "CodUniTraDocFisMDF", [&atual] { return atual; },
                 "Inserir Lacre", "de Lacres desse MDF-e.");
  GradeMdf cargas(painel.Painel(), "gUniCar",
                  QStringLiteral("select u.cod, t.tipunicar, u.ide, u.quarat, u.qualac from unicarunitradocfismdf u "
                                 "left join tipunicar t on t.cod = u.codtipunicar "
                                 "where u.codunitradocfismdf = :c and u.ide is not null order by u.cod"),
                  {{"tipunicar", "Tipo"}, {"ide", "Identificação"}, {"quarat", "Qtde.Rateada"}, {"qualac", "Qtde.Lacres"}});
  painel.Linha(cargas.caixa);
  QObject::connect(cargas.inserir, &QPushButton::clicked, painel.Painel(), [&] {
    InserirUnidadesCargaMdf(painel.Painel(), atual);
    cargas.Ler(atual);
  });
  QObject::connect(cargas.excluir, &QPushButton::clicked, painel.Painel(), [&] {
    const int carga = cargas.Atual();
    if (!carga || !ConfirmarExclusaoItemMdf("Excluindo Unidade de Carga", QStringLiteral("Deseja excluir a unidade de carga ") +
                                                                            cargas.Texto("ide") + QStringLiteral("?")))
      return;
    ApagarEmTransacaoMdf([carga] { ExcluirUnidadeCargaMdf(carga); });
    cargas.Ler(atual);
  });
  for (;;) {
    atual = NovaLinhaMdf("UniTraDocFisMDF", "CodDocFisMDF", documento);
    tipo->Clear();
    ide->clear();
    rateada->clear();
    lacres.Ler(atual);
    cargas.Ler(atual);
    const bool inserir = painel.Mostrar("Inserir Unidade de Transporte para a Nota Fiscal Eletrônica", "fInsUniTraMdf");
    QString recusa;
    if (inserir) {
      if (!notaValida())
        recusa = QStringLiteral("É necessário informar uma Nota Fiscal Eletrônica.");
      else if (ide->text().trimmed().isEmpty())
        recusa = QStringLiteral("É necessário informar a identificação da unidade de transporte.");
      else if (!ValorConsultaMdf(QStringLiteral("select 1 from unicarunitradocfismdf where codunitradocfismdf = :p0 "
                                                "and ide is not null"),
                                 {atual})
                    .isValid())
        recusa = QStringLiteral("É necessário informar uma ou mais unidades de carga.");
      else
        Conexao->ExecSQL(QStringLiteral("update unitradocfismdf set codtipunitra = $2, ide = $3, quarat = $4, "
                                        "qualac = (select count(*) from lacunitradocfismdf where codunitradocfismdf = $1) "
                                        "where cod = $1"),
                         {atual, tipo->Text().trimmed().isEmpty() ? QVariant() : QVariant(tipo->Text().trimmed()),
                          ide->text().trimmed().toUpper(),
                          rateada->text().trimmed().isEmpty() ? QVariant() : QVariant(rateada->text().trimmed())});
    }
    if (!recusa.isEmpty()) ExibirMensagem(kNaoPodeInserir, recusa, 4, 1);
    if (!inserir || !recusa.isEmpty())
      ApagarEmTransacaoMdf([atual] { ExcluirUnidadeTransporteMdf(atual); });
    if (!inserir) return;
  }
}

// The own NF-e of the typed number: its internal key, value and access key;
// false when it is not an own NF-e or no key results.
struct NotaMdf {
  int c = 0;
  QString valLiq;
  QString chave;
};

bool LerNotaMdf(int numero, NotaMdf& nota) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select c, cod, ser, datemi, codnumchaace, valliq from notfis "
                          "where cod = :n and mod = '55' and proter = 'P' order by c desc limit 1");
  q.SetParam(QStringLiteral("n"), numero);
  q.Open();
  if (q.IsEmpty()) return false;
  nota.c = q.FieldByName(QStringLiteral("c"))->AsInteger();
  nota.valLiq = q.FieldByName(QStringLiteral("valliq"))->Value().toString();   // as the server writes it
  return MontarChaveAcessoNFe(nota.chave, Pg.NFeUf, q.FieldByName(QStringLiteral("codnumchaace"))->AsString().trimmed().toInt(), 55,
                              q.FieldByName(QStringLiteral("ser"))->AsString().trimmed().toInt(), numero,
                              q.FieldByName(QStringLiteral("datemi"))->AsDate(), Pg.NFeCnpj) &&
         !nota.chave.isEmpty();
}

// The document dialog over document documento; inserir false: shown for an
// existing document (its "&Inserir" disabled).  True when "&Inserir" closed
// it; texto: the invoice number typed.
bool DialogoDocumentoMdf(tCadManDocFisEle& f, int documento, bool inserir, QString& texto) {
  PainelMdf painel(&f, "pInsNFe", "&Inserir", "&Terminar");
  painel.Cabecalho("Inserir Nota Fiscal Eletrônica");
  tEditFind* numero = painel.Busca("eNumNotFis", "* N° Nota Fiscal:", "NotFis", "Cod", "RazSoc");
  numero->SetText(texto);
  GradeMdf unidades(painel.Painel(), "gUniTra",
                    QStringLiteral("select u.cod, t.tipunitra, u.ide, u.qualac, u.quarat from unitradocfismdf u "
                                   "left join tipunitra t on t.cod = u.codtipunitra "
                                   "where u.coddocfismdf = :c and u.ide is not null order by u.cod"),
                    {{"tipunitra", "Tipo"}, {"ide", "Identificação"}, {"qualac", "Qtde.Lacre"}, {"quarat", "Qtde.Rateada"}});
  painel.Linha(unidades.caixa);
  tEditFind* campo = numero;
  QObject::connect(unidades.inserir, &QPushButton::clicked, painel.Painel(), [&] {
    InserirUnidadesTransporteMdf(painel.Painel(), documento, [campo] {
      bool valido = false;
      return campo->Text().trimmed().toInt(&valido) > 0 && valido;
    });
    unidades.Ler(documento);
  });
  QObject::connect(unidades.excluir, &QPushButton::clicked, painel.Painel(), [&] {
    const int unidade = unidades.Atual();
    if (!unidade ||
        !ConfirmarExclusaoItemMdf("Excluindo Unidade de Transporte", QStringLiteral("Deseja excluir a unidade de transporte ") +
                                                                       unidades.Texto("ide") + QStringLiteral("?")))
      return;
    ApagarEmTransacaoMdf([unidade] { ExcluirUnidadeTransporteMdf(unidade); });
    unidades.Ler(documento);
  });
  unidades.Ler(documento);
  painel.Confirmar()->setEnabled(inserir);
  const bool r = painel.Mostrar("Inserir Notas Fiscais Eletrônicas", "fInsNFeMdf");
  texto = numero->Text().trimmed();
  return r && inserir;
}

// The refusal of the typed invoice for document documento, or empty when it
// was stored (then nota holds it).
QString CompletarDocumentoMdf(int municipio, int documento, const QString& texto, NotaMdf& nota) {
  bool ok = false;
  const int numero = texto.trimmed().toInt(&ok);
  if (ValorConsultaMdf(QStringLiteral("select count(*) from docfismdf where codmundesmdf = :p0"), {municipio}).toInt() >
      2000)
    return QStringLiteral("O limite de 2000 Notas Fiscais Eletrônicas foi atingido. Não é possível inserir mais que "
                          "2000 Notas para o mesmo MDF-e.");
  if (!ok || numero <= 0) return QStringLiteral("É necessário informar uma Nota Fiscal Eletrônica.");
  if (ValorConsultaMdf(QStringLiteral("select 1 from docfismdf where codmundesmdf = :p0 and numdocfis = :p1"),
                       {municipio, numero})
          .isValid())
    return QStringLiteral("A Nota Fiscal ") + QString::number(numero) + QStringLiteral(" já existe na lista ") +
           QStringLiteral("de Notas Fiscais desse MDF-e.");
  if (!LerNotaMdf(numero, nota))
    return QStringLiteral("Não foi possível gerar a chave de acesso da nota fiscal informada.");
  if (!ValorConsultaMdf(QStringLiteral("select 1 from unitradocfismdf where coddocfismdf = :p0 and ide is not null"),
                        {documento})
           .isValid())
    return QStringLiteral("É necessário informar uma ou mais unidades de transporte.");
  Conexao->ExecSQL(QStringLiteral("update docfismdf set coddocfis = $2, numdocfis = $3, chaace = $4, tip = 1 "
                                  "where cod = $1"),
                   {documento, nota.c, numero, nota.chave});
  return {};
}
}  // namespace

void InserirDocumentosMdf(tCadManDocFisEle& f) {
  if (!f.p->Active() || f.ManifestoFinalizado() || !f.qMunDes->Active() || f.qMunDes->IsEmpty()) return;
  const int municipio = f.qMunDes->FieldByName(QStringLiteral("cod"))->AsInteger();
  if (ValorConsultaMdf(QStringLiteral("select count(*) from docfismdf where codmundesmdf = :p0"), {municipio}).toInt() >=
      2000) {
    ExibirMensagem(QStringLiteral("Não pode inserir"),
                   QStringLiteral("O limite de 2000 Notas Fiscais Eletrônicas foi atingido. Não é possível inserir "
                                  "mais que 2000 Notas para o mesmo MDF-e."),
                   4, 1);
    return;
  }
  for (;;) {
    const int documento = NovaLinhaMdf("DocFisMDF", "CodMunDesMDF", municipio);
    QString texto;
    const bool inserir = DialogoDocumentoMdf(f, documento, true, texto);
    QString recusa;
    NotaMdf nota;
    bool finalizado = false;
    if (inserir) {
      try {
        // The manifest locked and decided again: one authorised, cancelled
        // or closed meanwhile at another workstation takes no document.
        TransacaoGuarda transacao;
        recusa = RecusaListaManifestoBloqueado(f.CodigoAtual());
        finalizado = !recusa.isEmpty();
        if (!finalizado) recusa = CompletarDocumentoMdf(municipio, documento, texto, nota);
        if (recusa.isEmpty()) transacao.Confirmar();
      } catch (const std::exception& e) {
        recusa = TextoDaFalha(e);
      }
    }
    if (!inserir || !recusa.isEmpty()) ApagarEmTransacaoMdf([documento] { ExcluirDocumentoMdf(documento); });
    if (!recusa.isEmpty()) ExibirMensagem(kNaoPodeInserir, recusa, 4, 1);
    if (inserir && recusa.isEmpty() && !nota.valLiq.isEmpty()) {
      f.GravarProprio([&] {
        TField* total = f.p->FieldByName(QStringLiteral("ValTot"));
        total->SetAsCurrency(total->AsCurrency() + Decimal::LerSimples(nota.valLiq).value_or(Decimal()));
      });
    }
    if (!inserir || finalizado) break;
  }
  f.MostrarManifesto();
}

void MostrarDocumentoMdf(tCadManDocFisEle& f) {
  if (!f.qDocFis->Active() || f.qDocFis->IsEmpty()) return;
  QString texto = f.qDocFis->FieldByName(QStringLiteral("numdocfis"))->AsString();
  DialogoDocumentoMdf(f, f.qDocFis->FieldByName(QStringLiteral("cod"))->AsInteger(), false, texto);
}
