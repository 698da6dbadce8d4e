object Q48_05: TQ48_05
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M1 - Other Items - Medicare Levy Reduction or Exemption'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1013
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 110
    Text.Strings = (
      '<S12;T1>Full exemption - categories 3 or 4<.>'
      ''
      'You were in category 3 or 4 for <V927> days. You are fully exempt'
      'from the levy for all of those days.')
    OnScreenTag = TextLbl1ScreenTag
  end
end
