object QDNCBL_06: TQDNCBL_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 297
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Complete a worksheet for each business activity net loss.<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 64
    Caption = 'Business activity'
  end
  object DescriptionEdit: TTaxEdit
    Tag = 710
    Left = 140
    Top = 60
    Width = 300
    Height = 21
    TabOrder = 0
    MaxLength = 36
    CorvathDataType = cvText
  end
  object Label2: TLabel
    Left = 8
    Top = 96
    Caption = 'Type of loss'
  end
  object PartnershipBtn: TRadioButton
    Tag = 711
    Left = 140
    Top = 96
    Width = 300
    Height = 17
    TabOrder = 1
    Caption = 'Partnership'
    OnClick = TypeClick
  end
  object SoleTraderBtn: TRadioButton
    Tag = 712
    Left = 140
    Top = 120
    Width = 300
    Height = 17
    TabOrder = 2
    Caption = 'Sole trader'
    OnClick = TypeClick
  end
  object Label3: TLabel
    Left = 8
    Top = 156
    Caption = 'Amount of loss'
  end
  object LossEdit: TTaxEdit
    Tag = 713
    Left = 140
    Top = 152
    Width = 90
    Height = 21
    TabOrder = 3
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
end
