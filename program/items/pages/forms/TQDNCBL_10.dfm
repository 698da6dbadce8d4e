object QDNCBL_10: TQDNCBL_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '15 - Income - Deferred Non-Commercial Business Losses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 369
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object ActivityTitle: TLabel
    Left = 8
    Top = 12
    Font.Style = [fsBold]
    Caption = 'Business activity:'
  end
  object ActivityLbl: TLabel
    Left = 130
    Top = 12
    Caption = ''
  end
  object DoNotDeleteEdit: TTaxEdit
    Left = 400
    Top = 4
    Width = 40
    Height = 21
    TabOrder = 0
    Text = 'DO NOT DELETE'
    Visible = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 40
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Choose the test that this business activity passed:<.>')
  end
  object IncomeTestBtn: TRadioButton
    Tag = 716
    Left = 24
    Top = 90
    Width = 300
    Height = 17
    TabOrder = 1
    Caption = 'Assessable income test'
  end
  object ProfitsTestBtn: TRadioButton
    Tag = 717
    Left = 24
    Top = 116
    Width = 300
    Height = 17
    TabOrder = 2
    Caption = 'Profits test'
  end
  object PropertyTestBtn: TRadioButton
    Tag = 718
    Left = 24
    Top = 142
    Width = 300
    Height = 17
    TabOrder = 3
    Caption = 'Real property test'
  end
  object AssetsTestBtn: TRadioButton
    Tag = 719
    Left = 24
    Top = 168
    Width = 300
    Height = 17
    TabOrder = 4
    Caption = 'Other assets test'
  end
end
