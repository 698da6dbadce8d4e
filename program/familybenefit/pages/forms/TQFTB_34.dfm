object QFTB_34: TQFTB_34
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Family Tax Benefit'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 573
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 100
    Text.Strings = (
      '<T1>Is it correct that no individual in your family received any'
      'maintenance income during the 2000-2001 income year?<.>')
  end
  object CheckBoxNoPayers: TCheckBox
    Left = 8
    Top = 330
    Width = 20
    Height = 17
    Tag = 1265
    Visible = False
    TabOrder = 0
  end
end
