object QFTB_35: TQFTB_35
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Shared Care and Shared Care Percentage'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 570
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 80
    Text.Strings = (
      '<S12;T1>Shared care calculator<.>'
      ''
      'Enter the number of nights in the assessment period (365 for the whole'
      'year) and the number of nights in that period that you cared for this'
      'dependant.')
  end
  object Label1: TLabel
    Left = 8
    Top = 104
    Caption = 'Nights in the assessment period'
  end
  object TaxEditPeriod: TTaxEdit
    Left = 300
    Top = 100
    Width = 70
    Height = 21
    TabOrder = 0
    MaxLength = 3
    NumericType = ntNumeric
    OnChange = TaxEditPeriodChange
  end
  object Label2: TLabel
    Left = 8
    Top = 132
    Caption = 'Nights you cared for this dependant'
  end
  object TaxEditNights: TTaxEdit
    Left = 300
    Top = 128
    Width = 70
    Height = 21
    TabOrder = 1
    MaxLength = 3
    NumericType = ntNumeric
    OnEnter = TaxEditNightsEnter
  end
  object ButtonCalculate: TButton
    Left = 300
    Top = 160
    Width = 100
    Height = 25
    Caption = 'Calculate'
    TabOrder = 2
    OnClick = ButtonCalculateClick
  end
  object Label3: TLabel
    Left = 8
    Top = 200
    Caption = 'Shared care percentage'
  end
  object LabelResult: TLabel
    Left = 300
    Top = 200
    Caption = '??'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TaxEditCarePer: TTaxEdit
    Left = 8
    Top = 336
    Width = 40
    Height = 21
    Tag = 727
    Visible = False
    TabOrder = 3
    NumericType = ntNumeric
  end
  object TaxEditRowName: TTaxEdit
    Left = 60
    Top = 336
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 4
  end
end
