object QFTB_40: TQFTB_40
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 557
  VertScrollBar.Margin = 1
  OnCreate = FormCreate
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 450
    Caption = 'Periods Overseas for'#13#10'DName'
    Font.Height = -16
    Font.Style = [fsBold]
    ParentFont = False
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 56
    Width = 450
    Height = 80
    Text.Strings = (
      '<T1>Was the departure from Australia by this dependant on 00/00/0000'
      'a permanent departure?<.>')
  end
  object CheckBoxPermanentDeparture: TCheckBox
    Left = 8
    Top = 330
    Width = 20
    Height = 17
    Tag = 1101
    Visible = False
    TabOrder = 0
  end
  object TaxEditRowName: TTaxEdit
    Left = 60
    Top = 330
    Width = 40
    Height = 21
    Tag = 710
    Visible = False
    TabOrder = 1
  end
end
