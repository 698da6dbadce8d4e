object TestItemPage: TTestItemPage
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Did you receive a test amount?'
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 4243
  VertScrollBar.Margin = 1
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      'Yes goes on to the next page of the item, where its amounts are'
      'entered; No deletes the item and goes on to the next section.')
  end
end
