object QPSI_14: TQPSI_14
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 520
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Based on the information you have entered your total personal services'
      'income (PSI) is as follows:<.>')
  end
  object Label131: TLabel
    Left = 8
    Top = 64
    Caption = 'PSI - voluntary agreement'
  end
  object Edit131: TTaxEdit
    Tag = 131
    Left = 300
    Top = 60
    Width = 100
    Height = 21
    TabOrder = 0
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label157: TLabel
    Left = 8
    Top = 94
    Width = 285
    Height = 28
    AutoSize = False
    Caption = 'PSI - where the Australian Business Number was not quoted'
    WordWrap = True
  end
  object Edit157: TTaxEdit
    Tag = 157
    Left = 300
    Top = 90
    Width = 100
    Height = 21
    TabOrder = 1
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label261: TLabel
    Left = 8
    Top = 138
    Caption = 'PSI - labour hire or other specified payments'
  end
  object Edit261: TTaxEdit
    Tag = 261
    Left = 300
    Top = 134
    Width = 100
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label264: TLabel
    Left = 8
    Top = 168
    Caption = 'PSI - other'
  end
  object Edit264: TTaxEdit
    Tag = 264
    Left = 300
    Top = 164
    Width = 100
    Height = 21
    TabOrder = 3
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object TotalLbl: TLabel
    Left = 8
    Top = 198
    Font.Style = [fsBold]
    Caption = 'Total PSI before deductions'
  end
  object TotalEdit: TTaxEdit
    Left = 300
    Top = 194
    Width = 100
    Height = 21
    TabOrder = 4
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label284: TLabel
    Left = 8
    Top = 228
    Width = 285
    Height = 28
    AutoSize = False
    Caption = 'Deductions for payments to associates for principal work'
    WordWrap = True
  end
  object Edit284: TTaxEdit
    Tag = 284
    Left = 300
    Top = 224
    Width = 100
    Height = 21
    TabOrder = 5
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label372: TLabel
    Left = 8
    Top = 272
    Caption = 'Other deductions against PSI'
  end
  object Edit372: TTaxEdit
    Tag = 372
    Left = 300
    Top = 268
    Width = 100
    Height = 21
    TabOrder = 6
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
  object Label387: TLabel
    Left = 8
    Top = 302
    Font.Style = [fsBold]
    Caption = 'Net PSI'
  end
  object Edit387: TTaxEdit
    Tag = 387
    Left = 300
    Top = 298
    Width = 100
    Height = 21
    TabOrder = 7
    NumericType = ntCurrency
    ReadOnly = True
    Color = clBtnFace
  end
end
