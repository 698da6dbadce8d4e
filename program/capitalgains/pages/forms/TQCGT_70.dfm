object QCGT_70: TQCGT_70
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Net capital gain'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 520
  OnShow = ChildFormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      'You have indicated that you have all the information you need to'
      'complete this item without a CGT schedule.'
      ''
      'Enter the details below and click Next. Otherwise click Prev.')
  end
  object QuestionLabel: TLabel
    Left = 8
    Top = 112
    Caption = 'Did you have a CGT event during the year?'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
  end
  object CheckBox1: TCheckBox
    Tag = 170
    Left = 300
    Top = 111
    Width = 50
    Height = 17
    Caption = 'Yes'
    TabOrder = 0
    OnClick = CheckBox1Click
  end
  object CheckBox2: TCheckBox
    Tag = 171
    Left = 360
    Top = 111
    Width = 50
    Height = 17
    Caption = 'No'
    TabOrder = 1
    OnClick = CheckBox2Click
  end
  object NetGainLabel: TLabel
    Left = 8
    Top = 148
    Caption = 'Net capital gain'
  end
  object NetGainEdit: TTaxEdit
    Tag = 174
    Left = 300
    Top = 144
    Width = 90
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    MaxLength = 8
  end
  object TotalGainsLabel: TLabel
    Left = 8
    Top = 180
    Caption = 'Total current year capital gains'
  end
  object TotalGainsEdit: TTaxEdit
    Tag = 169
    Left = 300
    Top = 176
    Width = 90
    Height = 21
    TabOrder = 3
    NumericType = ntCurrency
    MaxLength = 8
  end
  object LossesLabel: TLabel
    Left = 8
    Top = 212
    Caption = 'Net capital losses carried forward'
  end
  object LossesLabel2: TLabel
    Left = 8
    Top = 228
    Caption = 'to later income years'
  end
  object LossesEdit: TTaxEdit
    Tag = 175
    Left = 300
    Top = 208
    Width = 90
    Height = 21
    TabOrder = 4
    NumericType = ntCurrency
    MaxLength = 8
  end
end
